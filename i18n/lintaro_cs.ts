<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>CommandLine</name>
    <message>
        <source>lintaro: unknown option &apos;%1&apos;</source>
        <translation>lintaro: neznámý přepínač „%1“</translation>
    </message>
    <message>
        <source>lintaro: too many files: &apos;%1&apos; (at most a source and a destination)</source>
        <translation>lintaro: příliš mnoho souborů: „%1“ (nejvýše zdrojový a cílový)</translation>
    </message>
    <message>
        <source>Usage: lintaro [--help | --version] [--] [SOURCE [DESTINATION]]</source>
        <translation>Použití: lintaro [--help | --version] [--] [ZDROJ [CÍL]]</translation>
    </message>
    <message>
        <source>Opens the MicroDVD subtitle file SOURCE in the source list and the file DESTINATION,
its translation, in the destination list, each in its own code page.

  --help     show this help and exit
  --version  show the version and exit
  --         take every argument after it as a file name
</source>
        <translation>Otevře soubor titulků MicroDVD ZDROJ ve zdrojovém seznamu a soubor CÍL,
jeho překlad, v cílovém seznamu, každý ve své vlastní kódové stránce.

  --help     zobrazí tuto nápovědu a skončí
  --version  zobrazí verzi a skončí
  --         každý další argument je název souboru
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Tento soubor neexistuje.
Chcete jej vytvořit?</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kaštanová</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivová</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Námořnická modrá</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurová</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Modrozelená</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Stříbrná</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limetková</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsiová</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Azurová</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Barva:</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Nastavení tiskárny</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Soubor %1 již existuje.
Chcete jej nahradit?</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Soubor „%1“ nelze otevřít. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <translation>Soubor „%1“ nelze otevřít. Nejde o běžný soubor</translation>
    </message>
    <message>
        <source>Read error on file &quot;%1&quot;. %2</source>
        <translation>Chyba při čtení souboru „%1“. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Soubor „%1“ nelze vytvořit. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Do souboru „%1“ nelze zapisovat. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It is not a regular file</source>
        <translation>Do souboru „%1“ nelze zapisovat. Nejde o běžný soubor</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; (%2) cannot be written in the code page %3</source>
        <translation>Znak „%1“ (%2) nelze zapsat v kódové stránce %3</translation>
    </message>
    <message>
        <source>The printer did not accept the print job: %1</source>
        <translation>Tiskárna nepřijala tiskovou úlohu: %1</translation>
    </message>
    <message>
        <source>The print job was stopped by the printer</source>
        <translation>Tiskárna zastavila tiskovou úlohu</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ není platné celé číslo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ není platné desetinné číslo</translation>
    </message>
    <message>
        <source>Frame value is not a number</source>
        <translation>Hodnota snímku není číslo</translation>
    </message>
    <message>
        <source>Frame value out of range</source>
        <translation>Hodnota snímku je mimo povolený rozsah</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neplatná operace s plovoucí desetinnou čárkou</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dělení nulou při výpočtu s plovoucí desetinnou čárkou</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Přetečení při výpočtu s plovoucí desetinnou čárkou</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Vybraná tiskárna není platná</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Momentálně není vybrána žádná výchozí tiskárna</translation>
    </message>
    <message>
        <source>The print job could not start on %1</source>
        <translation>Tiskovou úlohu nelze spustit na tiskárně %1</translation>
    </message>
    <message>
        <source>The printer could not start page %1</source>
        <translation>Tiskárna nemohla začít tisknout stranu %1</translation>
    </message>
    <message>
        <source>The print job could not be finished</source>
        <translation>Tiskovou úlohu nelze dokončit</translation>
    </message>
    <message>
        <source>The subtitle list is too large</source>
        <translation>Seznam titulků je příliš velký</translation>
    </message>
    <message>
        <source>The two sync points are on rows that start at the same frame.</source>
        <translation>Oba synchronizační body jsou na řádcích, které začínají stejným snímkem.</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It is not a regular file</source>
        <translation>Video „%1“ nelze otevřít. Nejde o běžný soubor</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. %2</source>
        <translation>Video „%1“ nelze otevřít. %2</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It is not a video file</source>
        <translation>Video „%1“ nelze otevřít. Nejde o videosoubor</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It has no video track</source>
        <translation>Video „%1“ nelze otevřít. Nemá stopu videa</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It ends before its first frame</source>
        <translation>Video „%1“ nelze otevřít. Končí před svým prvním snímkem</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. Its frame rate is unknown</source>
        <translation>Video „%1“ nelze otevřít. Jeho snímková frekvence není známa</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It did not load within a minute</source>
        <translation>Video „%1“ nelze otevřít. Nenačetlo se do minuty</translation>
    </message>
    <message>
        <source>The video player could not be started</source>
        <translation>Přehrávač videa nelze spustit</translation>
    </message>
    <message>
        <source>The file is not a session file.</source>
        <translation>Nejde o soubor relace.</translation>
    </message>
    <message>
        <source>The session was written by another version of Lintaro.</source>
        <translation>Relaci zapsala jiná verze programu Lintaro.</translation>
    </message>
</context>
<context>
    <name>RulerMarker</name>
    <message numerus="yes">
        <source>%n points</source>
        <comment>the marker&apos;s value</comment>
        <translation>
            <numerusform>%n bod</numerusform>
            <numerusform>%n body</numerusform>
            <numerusform>%n bodů</numerusform>
        </translation>
    </message>
    <message>
        <source>In points from the left end of the ruler</source>
        <translation>V bodech od levého konce pravítka</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Automatic: %1</source>
        <translation>Automaticky: %1</translation>
    </message>
    <message>
        <source>MicroDVD Subtitle File</source>
        <translation>Soubory titulků MicroDVD</translation>
    </message>
    <message>
        <source>Text Documents</source>
        <translation>Textové dokumenty</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Open MicroDVD Subtitle File</source>
        <translation>Otevřít soubor titulků MicroDVD</translation>
    </message>
    <message>
        <source>This is either not a Subtitle file or corrupted Subtitle file. File cannot be opened. Sorry.

Error occured in line: %1
Line text: %2

Shuld I open the file in Notepad so you will be able to fix, save and reopen it?</source>
        <translation>Nejde o soubor titulků, nebo je soubor titulků poškozený. Soubor bohužel nelze otevřít.

Chyba na řádku: %1
Text řádku: %2

Mám soubor otevřít v textovém editoru, abyste jej mohli opravit, uložit a znovu otevřít?</translation>
    </message>
    <message>
        <source>Save MicroDVD Output</source>
        <translation>Uložit titulky MicroDVD</translation>
    </message>
    <message>
        <source>Filename does not have default MicroDVD subtitle extension (.sub) or has no extension.
Shuld I add &apos;.sub&apos; as extension to filename (&apos;%1&apos; -&gt; &apos;%1.sub&apos;)?</source>
        <translation>Název souboru nemá výchozí příponu titulků MicroDVD (.sub) nebo nemá žádnou příponu.
Mám k názvu souboru přidat příponu „.sub“ („%1“ -&gt; „%1.sub“)?</translation>
    </message>
    <message>
        <source>There is no Source Subtitle File opened. Shuld I let you open it?</source>
        <translation>Není otevřen žádný soubor zdrojových titulků. Chcete jej otevřít?</translation>
    </message>
    <message>
        <source>Lintaro 1.0, the advanced subtitle editor, by Zivozir Ovivarav Iruzo. Have fun with it!</source>
        <translation>Lintaro 1.0, pokročilý editor titulků, autor Zivozir Ovivarav Iruzo. Hodně zábavy!</translation>
    </message>
    <message>
        <source>Lintaro - Advanced Subtitle Editor</source>
        <translation>Lintaro – pokročilý editor titulků</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Load from File...</source>
        <translation>&amp;Načíst ze souboru…</translation>
    </message>
    <message>
        <source>&amp;Save to File...</source>
        <translation>&amp;Uložit do souboru…</translation>
    </message>
    <message>
        <source>&amp;Open Input File in Notepad</source>
        <translation>&amp;Otevřít vstupní soubor v textovém editoru</translation>
    </message>
    <message>
        <source>&amp;Print Subtitles...</source>
        <translation>&amp;Tisk titulků…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>U&amp;končit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ú&amp;pravy</translation>
    </message>
    <message>
        <source>&amp;Modify current line</source>
        <translation>&amp;Upravit aktuální řádek</translation>
    </message>
    <message>
        <source>&amp;Add current line</source>
        <translation>Přid&amp;at aktuální řádek</translation>
    </message>
    <message>
        <source>&amp;Delete current line</source>
        <translation>&amp;Odstranit aktuální řádek</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>Set Source/Destination window Font...</source>
        <translation>Písmo seznamů zdrojových a cílových titulků…</translation>
    </message>
    <message>
        <source>Set Editied Subtitle font...</source>
        <translation>Písmo upravovaného titulku…</translation>
    </message>
    <message>
        <source>Tile Source/Destination Subtitle Windows Horizontally</source>
        <translation>Uspořádat okna zdrojových a cílových titulků vodorovně</translation>
    </message>
    <message>
        <source>Tile Source/Destination Subtitle Windows Vertically</source>
        <translation>Uspořádat okna zdrojových a cílových titulků svisle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Some &amp;Help...</source>
        <translation>Stručná &amp;nápověda…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>O &amp;programu…</translation>
    </message>
    <message>
        <source>Character Encoding</source>
        <translation>Kódování znaků</translation>
    </message>
    <message>
        <source>Automatic (detected per file)</source>
        <translation>Automaticky (zjištěno pro každý soubor)</translation>
    </message>
    <message>
        <source>Cut selected text to Clippboard</source>
        <translation>Vyjmout vybraný text do schránky</translation>
    </message>
    <message>
        <source>Copy selected text to Clippboard</source>
        <translation>Kopírovat vybraný text do schránky</translation>
    </message>
    <message>
        <source>Paste text from Clippboard</source>
        <translation>Vložit text ze schránky</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Vrátit změny zpět</translation>
    </message>
    <message>
        <source>Src/Dest Font</source>
        <translation>Písmo seznamů</translation>
    </message>
    <message>
        <source>Select Source/Destination window Font...</source>
        <translation>Vybrat písmo seznamů zdrojových a cílových titulků…</translation>
    </message>
    <message>
        <source>Editor Font</source>
        <translation>Písmo editoru</translation>
    </message>
    <message>
        <source>Select Editbox Font...</source>
        <translation>Vybrat písmo editačního pole…</translation>
    </message>
    <message>
        <source> Source Subtitle:</source>
        <translation>Zdrojové titulky:</translation>
    </message>
    <message>
        <source>This Subtitles are not editable.</source>
        <translation>Tyto titulky nelze upravovat.</translation>
    </message>
    <message>
        <source>Destination Subtitle:</source>
        <translation>Cílové titulky:</translation>
    </message>
    <message>
        <source>Editable and Saveable Subtitles.</source>
        <translation>Titulky, které lze upravovat a uložit.</translation>
    </message>
    <message>
        <source>Framerates:</source>
        <translation>Snímková frekvence:</translation>
    </message>
    <message>
        <source>Source Framerate</source>
        <translation>Zdrojová FPS</translation>
    </message>
    <message>
        <source>Destination Framerate</source>
        <translation>Cílová FPS</translation>
    </message>
    <message>
        <source>Displacements:</source>
        <translation>Posuny:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Snímky</translation>
    </message>
    <message>
        <source>Number is multiplied by 100000
So NO DECIMALS are used here.</source>
        <translation>Číslo je vynásobeno 100000,
takže se zde NEPOUŽÍVAJÍ DESETINNÁ MÍSTA.</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Posun:</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Činitel:</translation>
    </message>
    <message>
        <source>Number is multiplied by 100000, so no decimals are used here.
Please read HELP.</source>
        <translation>Číslo je vynásobeno 100000, takže se zde nepoužívají desetinná místa.
Přečtěte si NÁPOVĚDU.</translation>
    </message>
    <message>
        <source>Please Choose the correct Source Subtitle Framerate.
Otherwise the Offset set in seconds will not be calculated correctly.</source>
        <translation>Zvolte správnou snímkovou frekvenci zdrojových titulků.
Jinak nebude posun zadaný v sekundách vypočítán správně.</translation>
    </message>
    <message>
        <source>110000 means FASTER playing;
90000 means SLOVER playing.</source>
        <translation>110000 znamená RYCHLEJŠÍ přehrávání;
90000 znamená POMALEJŠÍ přehrávání.</translation>
    </message>
    <message>
        <source>A&amp;pply to Dest. -&gt;</source>
        <translation>Pře&amp;nést do cíle -&gt;</translation>
    </message>
    <message>
        <source>Apply options: Copy Source through oprions to Destination</source>
        <translation>Použít možnosti: zkopírovat zdrojové titulky do cílových s použitím možností</translation>
    </message>
    <message>
        <source>&amp;Copy Dest to Src &lt;-</source>
        <translation>&amp;Cíl do zdroje &lt;-</translation>
    </message>
    <message>
        <source>Overwrite Source with Destination...</source>
        <translation>Přepsat zdrojové titulky cílovými…</translation>
    </message>
    <message>
        <source>Hide &amp;Options</source>
        <translation>Skrýt &amp;možnosti</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add new line at Ruler</source>
        <translation>Zalomit u pravítka</translation>
    </message>
    <message>
        <source>Move black arrow above Subtitle Text to set Auto line break at ruler...</source>
        <translation>Posunutím černé šipky nad textem titulku nastavíte automatické zalamování řádků u pravítka…</translation>
    </message>
    <message>
        <source>Discard line breaks</source>
        <translation>Zahodit zalomení</translation>
    </message>
    <message>
        <source>Erases pipes as line breaks in subtitle</source>
        <translation>Odstraní svislé čáry, které v titulku znamenají zalomení řádku</translation>
    </message>
    <message>
        <source>Copy text to textbox</source>
        <translation>Kopírovat text</translation>
    </message>
    <message>
        <source>If you are making a translation uncheck this for easyer work - text would not be copyed to edit textbox.</source>
        <translation>Pokud překládáte, vypněte toto pro snazší práci – text se nebude kopírovat do editačního pole.</translation>
    </message>
    <message>
        <source>Apply new LB</source>
        <translation>Nové zalomení</translation>
    </message>
    <message>
        <source>Apply new line breaks and or ruler to all Subtitles.</source>
        <translation>Použít nová zalomení řádků a/nebo pravítko na všechny titulky.</translation>
    </message>
    <message>
        <source>&amp;Srch/Replace</source>
        <translation>&amp;Hledat/nahradit</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Přid&amp;at</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Odstranit</translation>
    </message>
    <message>
        <source>Applying new line breaks...</source>
        <translation>Uplatňování nových zalomení řádků…</translation>
    </message>
    <message>
        <source>Sorry, the search item was not found. Try to move the cursor to the beginning of the Subtitles.</source>
        <translation>Hledaný text bohužel nebyl nalezen. Zkuste přesunout kurzor na začátek titulků.</translation>
    </message>
    <message>
        <source>Search item &apos;%1&apos; found in line %2.</source>
        <translation>Hledaný text „%1“ byl nalezen na řádku %2.</translation>
    </message>
    <message>
        <source>Replace command succesfully replaced &apos;%1&apos; with &apos;%2&apos; in line %3.</source>
        <translation>Příkaz Nahradit úspěšně nahradil „%1“ textem „%2“ na řádku %3.</translation>
    </message>
    <message>
        <source>DLine=%1</source>
        <translation>Cíl=%1</translation>
    </message>
    <message>
        <source>SLine=%1</source>
        <translation>Zdroj=%1</translation>
    </message>
    <message>
        <source>Source Subtitle Framerate Error:
Sorry, %1 is not a valid framerate number. Try to change decimal separator (use dot (.) instead of comma (,) or comma instead of dot).</source>
        <translation>Chyba snímkové frekvence zdrojových titulků:
%1 bohužel není platná snímková frekvence. Zkuste změnit desetinný oddělovač (použijte tečku (.) místo čárky (,) nebo čárku místo tečky).</translation>
    </message>
    <message>
        <source>Destination Subtitle Framerate Error:
Sorry, %1 is not a valid framerate number. Try to change decimal separator (use dot (.) instead of comma (,) or comma instead of dot).</source>
        <translation>Chyba snímkové frekvence cílových titulků:
%1 bohužel není platná snímková frekvence. Zkuste změnit desetinný oddělovač (použijte tečku (.) místo čárky (,) nebo čárku místo tečky).</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite Destination Subtitles?</source>
        <translation>Opravdu chcete přepsat cílové titulky?</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite Source subtitles with Destination Subtitles? This will clear and replace only Source subtitles textbox and will not affect to Source file.</source>
        <translation>Opravdu chcete přepsat zdrojové titulky cílovými? Vymaže a nahradí se pouze seznam zdrojových titulků, zdrojový soubor zůstane beze změny.</translation>
    </message>
    <message>
        <source>Subtitles Applyed back in %1 seconds.</source>
        <translation>Titulky byly přeneseny zpět (čas: %1).</translation>
    </message>
    <message>
        <source>Show &amp;Options</source>
        <translation>Zobrazit &amp;možnosti</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Pravopis</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>No dictionaries are installed</source>
        <translation>Nejsou nainstalovány žádné slovníky</translation>
    </message>
    <message>
        <source>Find &amp;Next Misspelling</source>
        <translation>Najít &amp;další překlep</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Ignorovat vše</translation>
    </message>
    <message>
        <source>Looking for misspellings...</source>
        <translation>Hledání překlepů…</translation>
    </message>
    <message>
        <source>No more misspellings to the end of the Subtitles.</source>
        <translation>Do konce titulků už nejsou žádné překlepy.</translation>
    </message>
    <message>
        <source>Misspelt word &apos;%1&apos; in line %2.</source>
        <translation>Chybně napsané slovo „%1“ na řádku %2.</translation>
    </message>
    <message>
        <source>Open Destination Subtitle File</source>
        <translation>Otevřít cílový soubor titulků</translation>
    </message>
    <message>
        <source>Load &amp;Destination from File...</source>
        <translation>Načíst &amp;cílové titulky ze souboru…</translation>
    </message>
    <message>
        <source>Move the Ruler &amp;Marker</source>
        <translation>Přesunout &amp;značku pravítka</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Pravý okraj</translation>
    </message>
    <message>
        <source>No destination row is selected.</source>
        <translation>Není vybrán žádný cílový řádek.</translation>
    </message>
    <message>
        <source>Destination row %1: %2, %3, %4</source>
        <translation>Cílový řádek %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Added as destination row %1.</source>
        <translation>Přidáno jako cílový řádek %1.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>přidání</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>odstranění</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>úprava</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Zpět: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Z&amp;novu: %1</translation>
    </message>
    <message>
        <source>Undone: %1 (line %2).</source>
        <translation>Vráceno zpět: %1 (řádek %2).</translation>
    </message>
    <message>
        <source>Redone: %1 (line %2).</source>
        <translation>Provedeno znovu: %1 (řádek %2).</translation>
    </message>
    <message numerus="yes">
        <source>Undone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Vráceno zpět: %1 (%2 řádek).</numerusform>
            <numerusform>Vráceno zpět: %1 (%2 řádky).</numerusform>
            <numerusform>Vráceno zpět: %1 (%2 řádků).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Provedeno znovu: %1 (%2 řádek).</numerusform>
            <numerusform>Provedeno znovu: %1 (%2 řádky).</numerusform>
            <numerusform>Provedeno znovu: %1 (%2 řádků).</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>nahrazení všech</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>nahrazení</translation>
    </message>
    <message>
        <source>Apply to Dest.</source>
        <translation>přenos do cíle</translation>
    </message>
    <message>
        <source>Copy Dest to Src</source>
        <translation>kopírování cíle do zdroje</translation>
    </message>
    <message>
        <source>Load Destination</source>
        <translation>načtení cíle</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Destination Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>Cílový soubor titulků %1 byl úspěšně načten (%n řádek, čas: %2).</numerusform>
            <numerusform>Cílový soubor titulků %1 byl úspěšně načten (%n řádky, čas: %2).</numerusform>
            <numerusform>Cílový soubor titulků %1 byl úspěšně načten (%n řádků, čas: %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>Soubor titulků %1 byl úspěšně načten (%n řádek, čas: %2).</numerusform>
            <numerusform>Soubor titulků %1 byl úspěšně načten (%n řádky, čas: %2).</numerusform>
            <numerusform>Soubor titulků %1 byl úspěšně načten (%n řádků, čas: %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were successfully saved to file: %1.</source>
        <translation>
            <numerusform>Do souboru %1 byl úspěšně uložen %n řádek.</numerusform>
            <numerusform>Do souboru %1 byly úspěšně uloženy %n řádky.</numerusform>
            <numerusform>Do souboru %1 bylo úspěšně uloženo %n řádků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Text</source>
        <comment>the caption before the ruler, 24 pixels wide</comment>
        <translation>Text</translation>
    </message>
    <message numerus="yes">
        <source>%n replacements has been made.</source>
        <translation>
            <numerusform>Bylo provedeno %n nahrazení.</numerusform>
            <numerusform>Byla provedena %n nahrazení.</numerusform>
            <numerusform>Bylo provedeno %n nahrazení.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace All command made %n replacements.</source>
        <translation>
            <numerusform>Příkaz Nahradit vše provedl %n nahrazení.</numerusform>
            <numerusform>Příkaz Nahradit vše provedl %n nahrazení.</numerusform>
            <numerusform>Příkaz Nahradit vše provedl %n nahrazení.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of output was successfully generated in %1 seconds.</source>
        <translation>
            <numerusform>Cílové titulky byly úspěšně vytvořeny (%n řádek, čas: %1).</numerusform>
            <numerusform>Cílové titulky byly úspěšně vytvořeny (%n řádky, čas: %1).</numerusform>
            <numerusform>Cílové titulky byly úspěšně vytvořeny (%n řádků, čas: %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted destination row %1.</source>
        <translation>Cílový řádek %1 byl odstraněn.</translation>
    </message>
    <message>
        <source>The edit fields still hold the deleted row.</source>
        <translation>Editační pole stále obsahují odstraněný řádek.</translation>
    </message>
    <message>
        <source>Selected, not loaded: destination row %1: %2, %3, %4</source>
        <translation>Vybraný, nenačtený: cílový řádek %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Nothing to modify: no destination row is selected.</source>
        <translation>Není co upravit: není vybrán žádný cílový řádek.</translation>
    </message>
    <message>
        <source>Nothing to modify: the Start field is empty.</source>
        <translation>Není co upravit: pole Začátek je prázdné.</translation>
    </message>
    <message>
        <source>Nothing to modify: the text is empty.</source>
        <translation>Není co upravit: text je prázdný.</translation>
    </message>
    <message>
        <source>Modified destination row %1.</source>
        <translation>Cílový řádek %1 byl upraven.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>načtení</translation>
    </message>
    <message>
        <source>Source Character Encoding</source>
        <translation>Kódování znaků zdrojových titulků</translation>
    </message>
    <message>
        <source>Modify is not available now: choose a destination row first.</source>
        <translation>Příkaz Upravit nyní není k dispozici: nejprve vyberte cílový řádek.</translation>
    </message>
    <message>
        <source>Delete is not available now: choose a destination row first.</source>
        <translation>Příkaz Odstranit nyní není k dispozici: nejprve vyberte cílový řádek.</translation>
    </message>
    <message>
        <source>Add is not available now.</source>
        <translation>Příkaz Přidat nyní není k dispozici.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Není co vrátit zpět.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Není co provést znovu.</translation>
    </message>
    <message>
        <source>Apply new LB was stopped: the destination list is as it was.</source>
        <translation>Příkaz Nové zalomení byl zastaven: cílový seznam zůstal beze změny.</translation>
    </message>
    <message>
        <source>Options shown.</source>
        <translation>Možnosti jsou zobrazeny.</translation>
    </message>
    <message>
        <source>Options hidden.</source>
        <translation>Možnosti jsou skryty.</translation>
    </message>
    <message>
        <source>Video Files (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts *.wmv *.ogv)</source>
        <translation>Videosoubory  (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts *.wmv *.ogv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>V&amp;ideo</source>
        <translation>V&amp;ideo</translation>
    </message>
    <message>
        <source>&amp;Open Video...</source>
        <translation>&amp;Otevřít video…</translation>
    </message>
    <message>
        <source>&amp;Close Video</source>
        <translation>Za&amp;vřít video</translation>
    </message>
    <message>
        <source>&amp;Play/Pause</source>
        <translation>&amp;Přehrát/pozastavit</translation>
    </message>
    <message>
        <source>&amp;Next Frame</source>
        <translation>&amp;Další snímek</translation>
    </message>
    <message>
        <source>P&amp;revious Frame</source>
        <translation>Př&amp;edchozí snímek</translation>
    </message>
    <message>
        <source>Set &amp;Start to Current Frame</source>
        <translation>Nastavit &amp;začátek na aktuální snímek</translation>
    </message>
    <message>
        <source>Set &amp;End to Current Frame</source>
        <translation>Nastavit &amp;konec na aktuální snímek</translation>
    </message>
    <message>
        <source>Sync Point &amp;1 Here</source>
        <translation>Synchronizační bod &amp;1 zde</translation>
    </message>
    <message>
        <source>Sync Point &amp;2 Here</source>
        <translation>Synchronizační bod &amp;2 zde</translation>
    </message>
    <message>
        <source>S&amp;ynchronise Destination by Sync Points</source>
        <translation>&amp;Synchronizovat cílové titulky podle synchronizačních bodů</translation>
    </message>
    <message>
        <source>Use the Video&apos;s &amp;Frame Rate</source>
        <translation>Použít snímkovou &amp;frekvenci videa</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video picture</source>
        <translation>Obraz videa</translation>
    </message>
    <message>
        <source>Video position</source>
        <translation>Pozice videa</translation>
    </message>
    <message>
        <source>Video frame and time</source>
        <translation>Snímek a čas videa</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Otevřít video</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Snímek %1</translation>
    </message>
    <message>
        <source>Sync point %1: destination frame %2 is video frame %3.</source>
        <translation>Synchronizační bod %1: cílový snímek %2 je snímek videa %3.</translation>
    </message>
    <message>
        <source>Synchronise</source>
        <translation>synchronizace</translation>
    </message>
    <message>
        <source>Frame %1, %2, %3 fps</source>
        <translation>Snímek %1, %2, %3 sn./s</translation>
    </message>
    <message>
        <source>The frame rate varies: frame numbers are approximate.</source>
        <translation>Snímková frekvence se mění: čísla snímků jsou přibližná.</translation>
    </message>
    <message numerus="yes">
        <source>Unsaved changes restored: %n destination rows.</source>
        <translation>
            <numerusform>Neuložené změny byly obnoveny: %n cílový řádek.</numerusform>
            <numerusform>Neuložené změny byly obnoveny: %n cílové řádky.</numerusform>
            <numerusform>Neuložené změny byly obnoveny: %n cílových řádků.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved changes are not protected: %1</source>
        <translation>Neuložené změny nejsou chráněny: %1</translation>
    </message>
    <message>
        <source>The session kept in %1 cannot be read: %2
It is left in place.</source>
        <translation>Relaci uloženou ve složce %1 nelze přečíst: %2
Zůstává na svém místě.</translation>
    </message>
    <message>
        <source>(no file)</source>
        <translation>(bez souboru)</translation>
    </message>
    <message numerus="yes">
        <source>Lintaro found changes that were not saved:

%1
%n destination rows, last changed %2

Restore them? No discards them, Cancel keeps them for a later start.</source>
        <translation>
            <numerusform>Program Lintaro našel změny, které nebyly uloženy:

%1
%n cílový řádek, poslední změna: %2

Chcete je obnovit? „Ne“ je zahodí, „Zrušit“ je ponechá pro pozdější spuštění.</numerusform>
            <numerusform>Program Lintaro našel změny, které nebyly uloženy:

%1
%n cílové řádky, poslední změna: %2

Chcete je obnovit? „Ne“ je zahodí, „Zrušit“ je ponechá pro pozdější spuštění.</numerusform>
            <numerusform>Program Lintaro našel změny, které nebyly uloženy:

%1
%n cílových řádků, poslední změna: %2

Chcete je obnovit? „Ne“ je zahodí, „Zrušit“ je ponechá pro pozdější spuštění.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows re-timed: factor %1, offset %2 frames.</source>
        <extracomment>%n is the number of rows whose frames changed, %1 the factor, %2 the offset in frames.</extracomment>
        <translation>
            <numerusform>%n řádek má nové časování (činitel %1, posun ve snímcích: %2).</numerusform>
            <numerusform>%n řádky mají nové časování (činitel %1, posun ve snímcích: %2).</numerusform>
            <numerusform>%n řádků má nové časování (činitel %1, posun ve snímcích: %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>zámek nelze získat</translation>
    </message>
</context>
<context>
    <name>lintaro::FindReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Hledat:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Nahradit &amp;textem:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Najít další</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Nah&amp;radit</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Nahradit &amp;vše</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Pouze &amp;celá slova</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Rozlišovat velikost &amp;písmen</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nah&amp;oru</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Dolů</translation>
    </message>
</context>
<context>
    <name>lintaro::FlatTreeView</name>
    <message>
        <source>No row selected</source>
        <translation>Není vybrán žádný řádek</translation>
    </message>
    <message>
        <source>Row %1 selected: %2</source>
        <translation>Vybrán řádek %1: %2</translation>
    </message>
</context>
<context>
    <name>lintaro::SpellChecker</name>
    <message>
        <source>Cannot read the dictionary file &apos;%1&apos;: %2</source>
        <translation>Soubor slovníku „%1“ nelze přečíst: %2</translation>
    </message>
    <message>
        <source>The dictionary &apos;%1&apos; is in an encoding this system does not know: %2</source>
        <translation>Slovník „%1“ používá kódování, které tento systém nezná: %2</translation>
    </message>
    <message>
        <source>There is no dictionary for &apos;%1&apos;</source>
        <translation>Pro „%1“ neexistuje slovník</translation>
    </message>
</context>
<context>
    <name>lintaro::SubtitleModel</name>
    <message>
        <source>Start</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>lintaro::TPrintForm</name>
    <message>
        <source>Print Subtitles...</source>
        <translation>Tisk titulků</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Tisknout:</translation>
    </message>
    <message>
        <source>Source Subtitles</source>
        <translation>Zdrojové titulky</translation>
    </message>
    <message>
        <source>Destination Subtitles</source>
        <translation>Cílové titulky</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Zobrazit:</translation>
    </message>
    <message>
        <source>Start/End Frame</source>
        <translation>Začátek/konec</translation>
    </message>
    <message>
        <source>Subtitle Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&amp;Setup printer...</source>
        <translation>&amp;Tiskárna…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Vytisknout</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>(Use CTRL+TAB for TAB)</source>
        <translation>(Tabulátor: CTRL+TAB)</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Tisk…</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>Tisk strany %1…</translation>
    </message>
    <message>
        <source>Listing to print</source>
        <translation>Výpis k tisku</translation>
    </message>
</context>
<context>
    <name>lintaro::Taboutform</name>
    <message>
        <source>Lintaro 1.0 (16 December 2026) by Zivozir Ovivarav Iruzo</source>
        <translation>Lintaro 1.0 (16. prosince 2026), autor Zivozir Ovivarav Iruzo</translation>
    </message>
    <message>
        <source>Lintaro 1.0, released on 16 December 2026.</source>
        <translation>Lintaro 1.0, vydáno 16. prosince 2026.</translation>
    </message>
    <message>
        <source>Lintaro is freeware. You may use it at home and at work, for as long as you like and without paying anything. You may also give it to others and put it on web sites, disks and magazine CDs, as long as it stays free, whole and unchanged, with this text included. You may not sell it or charge money for it.</source>
        <translation>Lintaro je freeware. Můžete jej používat doma i v práci, jak dlouho chcete, a nic za to neplatíte. Můžete jej také dávat dalším lidem a umísťovat na webové stránky, disky a CD přikládaná k časopisům, pokud zůstane zdarma, celý a nezměněný a bude k němu přiložen tento text. Nesmíte jej prodávat ani za něj požadovat peníze.</translation>
    </message>
    <message>
        <source>The program comes as it is, with no warranty of any kind. The author is not responsible for any damage or loss that its use may cause.</source>
        <translation>Program se poskytuje tak, jak je, bez jakékoli záruky. Autor neodpovídá za žádné škody ani ztráty, které může způsobit jeho používání.</translation>
    </message>
    <message>
        <source>Comments, ideas and bug reports are very welcome: please write them in an e-mail. Knowing what you use Lintaro for helps to make the next version better.</source>
        <translation>Připomínky, nápady a hlášení chyb jsou velmi vítány: pošlete je prosím e-mailem. Když budu vědět, k čemu Lintaro používáte, pomůže mi to udělat další verzi lepší.</translation>
    </message>
    <message>
        <source>How to reach the author:
Zivozir Ovivarav Iruzo
E-mail: zivozir.iruzo@example.org</source>
        <translation>Jak kontaktovat autora:
Zivozir Ovivarav Iruzo
E-mail: zivozir.iruzo@example.org</translation>
    </message>
    <message>
        <source>About Zivozir Ovivarav Iruzo</source>
        <translation>O autorovi: Zivozir Ovivarav Iruzo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Lintaro banner</source>
        <translation>Banner Lintaro</translation>
    </message>
</context>
<context>
    <name>lintaro::Thelpform</name>
    <message>
        <source>(This is only a short help. If you would like to write a fuller help file for Lintaro, you are most welcome: please send it to the author.)</source>
        <translation>(Toto je jen stručná nápověda. Pokud byste pro Lintaro chtěli napsat podrobnější nápovědu, budete velmi vítáni: pošlete ji prosím autorovi.)</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>Obecná nápověda</translation>
    </message>
    <message>
        <source>How to start?</source>
        <translation>Jak začít?</translation>
    </message>
    <message>
        <source>Open a subtitle file with the open button of the tool bar or with &apos;Load from File&apos; in the File menu.</source>
        <translation>Soubor titulků otevřete tlačítkem pro otevření na panelu nástrojů nebo příkazem „Načíst ze souboru“ v nabídce Soubor.</translation>
    </message>
    <message>
        <source>If the subtitles are out of step with the film, choose the source and destination framerates, the offset and the multiplier as needed, and press &apos;Apply to Dest. -&gt;&apos;.</source>
        <translation>Pokud titulky nejsou v souladu s filmem, zvolte podle potřeby zdrojovou a cílovou snímkovou frekvenci, posun a činitel a stiskněte „Přenést do cíle -&gt;“.</translation>
    </message>
    <message>
        <source>If you only want to translate, leave those settings alone and press &apos;Apply to Dest. -&gt;&apos;: the source subtitles are copied into the destination list, ready to be edited. When the options are in the way, put them away with &apos;Hide Options&apos;, and work as the Quick Translation tips below describe.</source>
        <translation>Pokud chcete jen překládat, nechte tato nastavení beze změny a stiskněte „Přenést do cíle -&gt;“: zdrojové titulky se zkopírují do cílového seznamu, připravené k úpravám. Když vám možnosti překážejí, skryjte je tlačítkem „Skrýt možnosti“ a pracujte tak, jak popisují níže uvedené tipy pro rychlý překlad.</translation>
    </message>
    <message>
        <source>When you are finished, save the result with the save button of the tool bar or with &apos;Save to File&apos; in the File menu.</source>
        <translation>Až budete hotovi, uložte výsledek tlačítkem pro uložení na panelu nástrojů nebo příkazem „Uložit do souboru“ v nabídce Soubor.</translation>
    </message>
    <message>
        <source>Useful Hint:</source>
        <translation>Užitečný tip:</translation>
    </message>
    <message>
        <source>Not sure what a control is for? Rest the mouse pointer on it for a second, and a yellow hint box appears that describes it.</source>
        <translation>Nevíte, k čemu ovládací prvek slouží? Podržte nad ním na vteřinu ukazatel myši a objeví se žlutá bublina s jeho popisem.</translation>
    </message>
    <message>
        <source>Help For Quick Work</source>
        <translation>Nápověda pro rychlou práci</translation>
    </message>
    <message>
        <source>While you are editing a line, three keys save a lot of clicking:</source>
        <translation>Při úpravách řádku vám tři klávesové zkratky ušetří spoustu klikání:</translation>
    </message>
    <message>
        <source>Shift+Insert - quick Modify: stores the current line and jumps to the next one.</source>
        <translation>Shift+Insert – rychlá úprava: uloží aktuální řádek a přejde na další.</translation>
    </message>
    <message>
        <source>Ctrl+Insert - quick Add.</source>
        <translation>Ctrl+Insert – rychlé přidání.</translation>
    </message>
    <message>
        <source>Ctrl+Delete - quick Delete.</source>
        <translation>Ctrl+Delete – rychlé odstranění.</translation>
    </message>
    <message>
        <source>Quick Translation or General Editing Tips:</source>
        <translation>Tipy pro rychlý překlad nebo běžné úpravy:</translation>
    </message>
    <message>
        <source>Uncheck &apos;Copy text to textbox&apos;. Go to the line where your translation starts, type the translation and press Shift+Insert: the line is stored and the next line is ready for you. Go on the same way to the end.</source>
        <translation>Vypněte „Kopírovat text“. Přejděte na řádek, kde začíná váš překlad, napište překlad a stiskněte Shift+Insert: řádek se uloží a další řádek je pro vás připraven. Stejně pokračujte až do konce.</translation>
    </message>
    <message>
        <source>Displacements fixing</source>
        <translation>Oprava posunů</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>The number of frames added to every start frame and every end frame; a negative number subtracts them. Use it when all subtitles come too early or too late by the same amount. The default is 0.</source>
        <translation>Počet snímků, který se přičte ke každému počátečnímu a každému koncovému snímku; záporné číslo je odečte. Použijte jej, když všechny titulky přicházejí o stejnou dobu příliš brzy nebo příliš pozdě. Výchozí hodnota je 0.</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Činitel</translation>
    </message>
    <message>
        <source>The factor every start frame and every end frame is multiplied by. Use it when the subtitles drift further out of step the longer the film runs.</source>
        <translation>Činitel, kterým se násobí každý počáteční a každý koncový snímek. Použijte jej, když se titulky od filmu rozcházejí tím víc, čím déle film běží.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>POZOR</translation>
    </message>
    <message>
        <source>The multiplier is given in units of 1/100000 and without a decimal point, so that different decimal separators cause no trouble: 150000 means 1.5, and the default 100000 leaves the frames as they are. If the subtitles come later and later as the film goes on, try a value a little below 100000.</source>
        <translation>Činitel se zadává v jednotkách 1/100000 a bez desetinné čárky, aby různé desetinné oddělovače nepůsobily potíže: 150000 znamená 1,5 a výchozí 100000 ponechá snímky beze změny. Pokud titulky s postupem filmu přicházejí stále později, zkuste hodnotu o něco nižší než 100000.</translation>
    </message>
    <message>
        <source>Useful Hint</source>
        <translation>Užitečný tip</translation>
    </message>
    <message>
        <source>Offset and multiplier can be used together. First move the first subtitle into place with the offset and check the ones after it. If they drift away, adjust the multiplier until they match all the way to the end of the film.</source>
        <translation>Posun a činitel lze použít společně. Nejprve posunem umístěte první titulek na správné místo a zkontrolujte ty následující. Pokud se rozcházejí, upravujte činitel, dokud nebudou souhlasit až do konce filmu.</translation>
    </message>
    <message>
        <source>Offset and Multiply Help</source>
        <translation>Nápověda k posunu a činiteli</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>A screen reader may keep the Insert key for itself. The same commands have second keys: Ctrl+Return - quick Modify, Ctrl+Shift+Return - quick Add, Ctrl+Shift+Delete - quick Delete.</source>
        <translation>Čtečka obrazovky si může klávesu Insert ponechat pro sebe. Tytéž příkazy mají i druhé klávesové zkratky: Ctrl+Return – rychlá úprava, Ctrl+Shift+Return – rychlé přidání, Ctrl+Shift+Delete – rychlé odstranění.</translation>
    </message>
    <message>
        <source>View &gt; Move the Ruler Marker gives the ruler&apos;s marker to the keyboard while &apos;Add new line at Ruler&apos; is checked: the Left and Right arrows move it (with Shift by 10), Home and End to either end; Escape or Enter goes back.</source>
        <translation>Zobrazit &gt; Přesunout značku pravítka předá značku pravítka klávesnici, když je zaškrtnuto „Zalomit u pravítka“: šipky vlevo a vpravo ji posouvají (se Shiftem o 10), Home a End na jeden či druhý konec; Escape nebo Enter vrátí ovládání zpět.</translation>
    </message>
    <message>
        <source>They have second keys too (see Keys below).</source>
        <translation>Mají i druhé klávesové zkratky (viz oddíl Klávesy níže).</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Vracení zpět a opakování</translation>
    </message>
    <message>
        <source>Edit &gt; Undo (Ctrl+Z) takes back what the last command did to the lists, one step per command: Modify, Add, Delete, Replace, Replace All, Apply new LB, Apply to Dest., Copy Dest to Src and Load Destination. Edit &gt; Redo (Ctrl+Y or Ctrl+Shift+Z) does it again. The menu names the step, the destination list selects the first row it changed, and the status bar says what was undone.</source>
        <translation>Úpravy &gt; Zpět (Ctrl+Z) vrátí, co poslední příkaz provedl se seznamy, po jednom kroku za každý příkaz: Upravit, Přidat, Odstranit, Nahradit, Nahradit vše, Nové zalomení, Přenést do cíle, Cíl do zdroje a Načíst cílové titulky ze souboru. Úpravy &gt; Znovu (Ctrl+Y nebo Ctrl+Shift+Z) krok provede znovu. Nabídka uvádí název kroku, cílový seznam vybere první řádek, který krok změnil, a stavový řádek oznámí, co bylo vráceno zpět.</translation>
    </message>
    <message>
        <source>In the edit fields and the text box the keys first undo your own typing there, then the steps of the lists.</source>
        <translation>V editačních polích a v textovém poli tyto klávesy nejprve vracejí zpět vaše psaní v nich, teprve potom kroky seznamů.</translation>
    </message>
    <message>
        <source>Load Destination</source>
        <translation>Načtení cílových titulků</translation>
    </message>
    <message>
        <source>To go on with a translation saved earlier, load the original with &apos;Load from File&apos;, then the translation with &apos;Load Destination from File&apos; in the File menu. Only the destination list changes: the source list, the options and the re-timing stay as they are, and each list shows its own file in its own code page. &apos;Save to File&apos; then offers the translation&apos;s own file.</source>
        <translation>Chcete-li pokračovat v dříve uloženém překladu, načtěte originál příkazem „Načíst ze souboru“ a potom překlad příkazem „Načíst cílové titulky ze souboru“ v nabídce Soubor. Změní se jen cílový seznam: zdrojový seznam, možnosti a úprava časování zůstanou, jak jsou, a každý seznam zobrazí svůj soubor ve své kódové stránce. „Uložit do souboru“ pak nabídne soubor překladu.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>From anywhere in the main window, Ctrl+T takes the keyboard to the subtitle text box and Ctrl+L to the destination list.</source>
        <translation>Odkudkoli v hlavním okně přesune Ctrl+T fokus do textového pole titulku a Ctrl+L do cílového seznamu.</translation>
    </message>
    <message>
        <source>Video &gt; Open Video shows a film beside the lists, at the selected destination row&apos;s start frame, with the destination&apos;s text over it. These keys work wherever the focus is: F5 - play or pause, F8 - previous frame, F9 - next frame, F6 - set Start to the frame shown, Shift+F6 - set End to it, Ctrl+1 and Ctrl+2 - sync points 1 and 2 (the selected row&apos;s start is to be the frame shown); Video &gt; Synchronise Destination by Sync Points then re-times the whole destination list.</source>
        <translation>Video &gt; Otevřít video zobrazí film vedle seznamů, na počátečním snímku vybraného cílového řádku, s textem cílových titulků přes obraz. Tyto klávesy fungují, ať je fokus kdekoli: F5 – přehrát nebo pozastavit, F8 – předchozí snímek, F9 – další snímek, F6 – nastavit Začátek na zobrazený snímek, Shift+F6 – nastavit na něj Konec, Ctrl+1 a Ctrl+2 – synchronizační body 1 a 2 (začátek vybraného řádku má připadnout na zobrazený snímek); Video &gt; Synchronizovat cílové titulky podle synchronizačních bodů pak znovu načasuje celý cílový seznam.</translation>
    </message>
</context>
<context>
    <name>lintaro::UpDown</name>
    <message>
        <source>Increase</source>
        <translation>Zvýšit</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Zvýšit: %1</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Snížit</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Snížit: %1</translation>
    </message>
</context>
</TS>
