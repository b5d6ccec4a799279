<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>CommandLine</name>
    <message>
        <source>lintaro: unknown option &apos;%1&apos;</source>
        <translation>lintaro: nepoznata opcija „%1“</translation>
    </message>
    <message>
        <source>lintaro: too many files: &apos;%1&apos; (at most a source and a destination)</source>
        <translation>lintaro: previše datoteka: „%1“ (najviše izvorna i ciljna)</translation>
    </message>
    <message>
        <source>Usage: lintaro [--help | --version] [--] [SOURCE [DESTINATION]]</source>
        <translation>Upotreba: lintaro [--help | --version] [--] [IZVOR [CILJ]]</translation>
    </message>
    <message>
        <source>Opens the MicroDVD subtitle file SOURCE in the source list and the file DESTINATION,
its translation, in the destination list, each in its own code page.

  --help     show this help and exit
  --version  show the version and exit
  --         take every argument after it as a file name
</source>
        <translation>Otvara datoteku titlova MicroDVD IZVOR u izvornom popisu i datoteku CILJ,
njezin prijevod, u ciljnom popisu, svaku u svojoj kodnoj stranici.

  --help     prikazuje ovu pomoć i završava
  --version  prikazuje verziju i završava
  --         svaki sljedeći argument smatra se nazivom datoteke
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Greška</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacija</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Ova datoteka ne postoji.
Želite li je stvoriti?</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Crna</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kestenjasta</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelena</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Maslinasta</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Mornarskoplava</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Ljubičasta</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Plavozelena</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Siva</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrna</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Crvena</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limeta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žuta</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Plava</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksija</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cijan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bijela</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Prilagođena</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Boja:</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Postavke pisača</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Datoteka %1 već postoji.
Želite li je zamijeniti?</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nije moguće otvoriti datoteku „%1“. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <translation>Nije moguće otvoriti datoteku „%1“. To nije obična datoteka</translation>
    </message>
    <message>
        <source>Read error on file &quot;%1&quot;. %2</source>
        <translation>Greška pri čitanju datoteke „%1“. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nije moguće stvoriti datoteku „%1“. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Nije moguće pisati u datoteku „%1“. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It is not a regular file</source>
        <translation>Nije moguće pisati u datoteku „%1“. To nije obična datoteka</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; (%2) cannot be written in the code page %3</source>
        <translation>Znak „%1“ (%2) nije moguće zapisati u kodnoj stranici %3</translation>
    </message>
    <message>
        <source>The printer did not accept the print job: %1</source>
        <translation>Pisač nije prihvatio zadatak ispisa: %1</translation>
    </message>
    <message>
        <source>The print job was stopped by the printer</source>
        <translation>Pisač je zaustavio zadatak ispisa</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ nije valjan cijeli broj</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ nije valjan decimalni broj</translation>
    </message>
    <message>
        <source>Frame value is not a number</source>
        <translation>Vrijednost sličice nije broj</translation>
    </message>
    <message>
        <source>Frame value out of range</source>
        <translation>Vrijednost sličice izvan je dopuštenog raspona</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nevaljana operacija s pomičnim zarezom</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dijeljenje nulom pri računanju s pomičnim zarezom</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Prekoračenje pri računanju s pomičnim zarezom</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Odabrani pisač nije valjan</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Trenutačno nije odabran zadani pisač</translation>
    </message>
    <message>
        <source>The print job could not start on %1</source>
        <translation>Zadatak ispisa nije moguće pokrenuti na pisaču %1</translation>
    </message>
    <message>
        <source>The printer could not start page %1</source>
        <translation>Pisač nije mogao započeti ispis stranice %1</translation>
    </message>
    <message>
        <source>The print job could not be finished</source>
        <translation>Zadatak ispisa nije moguće dovršiti</translation>
    </message>
    <message>
        <source>The subtitle list is too large</source>
        <translation>Popis titlova je prevelik</translation>
    </message>
    <message>
        <source>The two sync points are on rows that start at the same frame.</source>
        <translation>Obje točke sinkronizacije nalaze se na recima koji počinju na istoj sličici.</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It is not a regular file</source>
        <translation>Nije moguće otvoriti video „%1“. To nije obična datoteka</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. %2</source>
        <translation>Nije moguće otvoriti video „%1“. %2</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It is not a video file</source>
        <translation>Nije moguće otvoriti video „%1“. To nije video datoteka</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It has no video track</source>
        <translation>Nije moguće otvoriti video „%1“. Nema video zapisa</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It ends before its first frame</source>
        <translation>Nije moguće otvoriti video „%1“. Završava prije prve sličice</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. Its frame rate is unknown</source>
        <translation>Nije moguće otvoriti video „%1“. Brzina sličica nije poznata</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It did not load within a minute</source>
        <translation>Nije moguće otvoriti video „%1“. Nije se učitao u roku od minute</translation>
    </message>
    <message>
        <source>The video player could not be started</source>
        <translation>Nije moguće pokrenuti video reproduktor</translation>
    </message>
    <message>
        <source>The file is not a session file.</source>
        <translation>Ovo nije datoteka sesije.</translation>
    </message>
    <message>
        <source>The session was written by another version of Lintaro.</source>
        <translation>Sesiju je zapisala druga verzija programa Lintaro.</translation>
    </message>
</context>
<context>
    <name>RulerMarker</name>
    <message numerus="yes">
        <source>%n points</source>
        <comment>the marker&apos;s value</comment>
        <translation>
            <numerusform>%n točka</numerusform>
            <numerusform>%n točke</numerusform>
            <numerusform>%n točaka</numerusform>
        </translation>
    </message>
    <message>
        <source>In points from the left end of the ruler</source>
        <translation>U točkama od lijevog kraja ravnala</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Automatic: %1</source>
        <translation>Automatski: %1</translation>
    </message>
    <message>
        <source>MicroDVD Subtitle File</source>
        <translation>Datoteke titlova MicroDVD</translation>
    </message>
    <message>
        <source>Text Documents</source>
        <translation>Tekstni dokumenti</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Sve datoteke</translation>
    </message>
    <message>
        <source>Open MicroDVD Subtitle File</source>
        <translation>Otvori datoteku titlova MicroDVD</translation>
    </message>
    <message>
        <source>This is either not a Subtitle file or corrupted Subtitle file. File cannot be opened. Sorry.

Error occured in line: %1
Line text: %2

Shuld I open the file in Notepad so you will be able to fix, save and reopen it?</source>
        <translation>Ovo nije datoteka titlova ili je datoteka titlova oštećena. Datoteku nažalost nije moguće otvoriti.

Greška je u retku: %1
Tekst retka: %2

Želite li da datoteku otvorim u uređivaču teksta kako biste je mogli ispraviti, spremiti i ponovno otvoriti?</translation>
    </message>
    <message>
        <source>Save MicroDVD Output</source>
        <translation>Spremi titlove MicroDVD</translation>
    </message>
    <message>
        <source>Filename does not have default MicroDVD subtitle extension (.sub) or has no extension.
Shuld I add &apos;.sub&apos; as extension to filename (&apos;%1&apos; -&gt; &apos;%1.sub&apos;)?</source>
        <translation>Naziv datoteke nema zadani nastavak titlova MicroDVD (.sub) ili je bez nastavka.
Želite li da nazivu datoteke dodam nastavak „.sub“ („%1“ -&gt; „%1.sub“)?</translation>
    </message>
    <message>
        <source>There is no Source Subtitle File opened. Shuld I let you open it?</source>
        <translation>Nije otvorena nijedna datoteka izvornih titlova. Želite li je otvoriti?</translation>
    </message>
    <message>
        <source>Lintaro 1.0, the advanced subtitle editor, by Zivozir Ovivarav Iruzo. Have fun with it!</source>
        <translation>Lintaro 1.0, napredni uređivač titlova, autor Zivozir Ovivarav Iruzo. Uživajte u radu!</translation>
    </message>
    <message>
        <source>Lintaro - Advanced Subtitle Editor</source>
        <translation>Lintaro – napredni uređivač titlova</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Load from File...</source>
        <translation>&amp;Učitaj iz datoteke…</translation>
    </message>
    <message>
        <source>&amp;Save to File...</source>
        <translation>&amp;Spremi u datoteku…</translation>
    </message>
    <message>
        <source>&amp;Open Input File in Notepad</source>
        <translation>&amp;Otvori ulaznu datoteku u uređivaču teksta</translation>
    </message>
    <message>
        <source>&amp;Print Subtitles...</source>
        <translation>Is&amp;piši titlove…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Uredi</translation>
    </message>
    <message>
        <source>&amp;Modify current line</source>
        <translation>&amp;Izmijeni trenutni redak</translation>
    </message>
    <message>
        <source>&amp;Add current line</source>
        <translation>Dod&amp;aj trenutni redak</translation>
    </message>
    <message>
        <source>&amp;Delete current line</source>
        <translation>Iz&amp;briši trenutni redak</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Prikaz</translation>
    </message>
    <message>
        <source>Set Source/Destination window Font...</source>
        <translation>Font popisa izvornih i ciljnih titlova…</translation>
    </message>
    <message>
        <source>Set Editied Subtitle font...</source>
        <translation>Font uređivanog titla…</translation>
    </message>
    <message>
        <source>Tile Source/Destination Subtitle Windows Horizontally</source>
        <translation>Složi prozore izvornih i ciljnih titlova vodoravno</translation>
    </message>
    <message>
        <source>Tile Source/Destination Subtitle Windows Vertically</source>
        <translation>Složi prozore izvornih i ciljnih titlova okomito</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moć</translation>
    </message>
    <message>
        <source>Some &amp;Help...</source>
        <translation>Kratka &amp;pomoć…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programu…</translation>
    </message>
    <message>
        <source>Character Encoding</source>
        <translation>Kodiranje znakova</translation>
    </message>
    <message>
        <source>Automatic (detected per file)</source>
        <translation>Automatski (prepoznaje se za svaku datoteku)</translation>
    </message>
    <message>
        <source>Cut selected text to Clippboard</source>
        <translation>Izreži odabrani tekst u međuspremnik</translation>
    </message>
    <message>
        <source>Copy selected text to Clippboard</source>
        <translation>Kopiraj odabrani tekst u međuspremnik</translation>
    </message>
    <message>
        <source>Paste text from Clippboard</source>
        <translation>Zalijepi tekst iz međuspremnika</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Poništi promjene</translation>
    </message>
    <message>
        <source>Src/Dest Font</source>
        <translation>Font popisa</translation>
    </message>
    <message>
        <source>Select Source/Destination window Font...</source>
        <translation>Odaberi font popisa izvornih i ciljnih titlova…</translation>
    </message>
    <message>
        <source>Editor Font</source>
        <translation>Font uređivača</translation>
    </message>
    <message>
        <source>Select Editbox Font...</source>
        <translation>Odaberi font polja za uređivanje…</translation>
    </message>
    <message>
        <source> Source Subtitle:</source>
        <translation>Izvorni titlovi:</translation>
    </message>
    <message>
        <source>This Subtitles are not editable.</source>
        <translation>Ove titlove nije moguće uređivati.</translation>
    </message>
    <message>
        <source>Destination Subtitle:</source>
        <translation>Ciljni titlovi:</translation>
    </message>
    <message>
        <source>Editable and Saveable Subtitles.</source>
        <translation>Titlovi koje možete uređivati i spremiti.</translation>
    </message>
    <message>
        <source>Framerates:</source>
        <translation>Brzina sličica:</translation>
    </message>
    <message>
        <source>Source Framerate</source>
        <translation>Izvorna brzina</translation>
    </message>
    <message>
        <source>Destination Framerate</source>
        <translation>Ciljna brzina</translation>
    </message>
    <message>
        <source>Displacements:</source>
        <translation>Pomaci:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Sličice</translation>
    </message>
    <message>
        <source>Number is multiplied by 100000
So NO DECIMALS are used here.</source>
        <translation>Broj je pomnožen sa 100000,
pa se ovdje NE KORISTE DECIMALE.</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Pomak:</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Množitelj:</translation>
    </message>
    <message>
        <source>Number is multiplied by 100000, so no decimals are used here.
Please read HELP.</source>
        <translation>Broj je pomnožen sa 100000, pa se ovdje ne koriste decimale.
Pročitajte POMOĆ.</translation>
    </message>
    <message>
        <source>Please Choose the correct Source Subtitle Framerate.
Otherwise the Offset set in seconds will not be calculated correctly.</source>
        <translation>Odaberite ispravnu brzinu sličica izvornih titlova.
Inače pomak zadan u sekundama neće biti ispravno izračunan.</translation>
    </message>
    <message>
        <source>110000 means FASTER playing;
90000 means SLOVER playing.</source>
        <translation>110000 znači BRŽU reprodukciju;
90000 znači SPORIJU reprodukciju.</translation>
    </message>
    <message>
        <source>A&amp;pply to Dest. -&gt;</source>
        <translation>P&amp;renesi u cilj -&gt;</translation>
    </message>
    <message>
        <source>Apply options: Copy Source through oprions to Destination</source>
        <translation>Primijeni opcije: kopiraj izvorne titlove u ciljne prema opcijama</translation>
    </message>
    <message>
        <source>&amp;Copy Dest to Src &lt;-</source>
        <translation>&amp;Cilj u izvor &lt;-</translation>
    </message>
    <message>
        <source>Overwrite Source with Destination...</source>
        <translation>Zamijeni izvorne titlove ciljnima…</translation>
    </message>
    <message>
        <source>Hide &amp;Options</source>
        <translation>Sakrij &amp;opcije</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Početak</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Add new line at Ruler</source>
        <translation>Prijelom na ravnalu</translation>
    </message>
    <message>
        <source>Move black arrow above Subtitle Text to set Auto line break at ruler...</source>
        <translation>Pomaknite crnu strelicu iznad teksta titla kako biste postavili automatski prijelom redaka na ravnalu…</translation>
    </message>
    <message>
        <source>Discard line breaks</source>
        <translation>Odbaci prijelome</translation>
    </message>
    <message>
        <source>Erases pipes as line breaks in subtitle</source>
        <translation>Uklanja okomite crte koje u titlu označavaju prijelom retka</translation>
    </message>
    <message>
        <source>Copy text to textbox</source>
        <translation>Kopiraj tekst</translation>
    </message>
    <message>
        <source>If you are making a translation uncheck this for easyer work - text would not be copyed to edit textbox.</source>
        <translation>Ako prevodite, isključite ovo radi lakšeg rada – tekst se neće kopirati u polje za uređivanje.</translation>
    </message>
    <message>
        <source>Apply new LB</source>
        <translation>Novi prijelom</translation>
    </message>
    <message>
        <source>Apply new line breaks and or ruler to all Subtitles.</source>
        <translation>Primijeni nove prijelome redaka i/ili ravnalo na sve titlove.</translation>
    </message>
    <message>
        <source>&amp;Srch/Replace</source>
        <translation>&amp;Traži/zamijeni</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Izmijeni</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Dod&amp;aj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Iz&amp;briši</translation>
    </message>
    <message>
        <source>Applying new line breaks...</source>
        <translation>Primjena novih prijeloma redaka…</translation>
    </message>
    <message>
        <source>Sorry, the search item was not found. Try to move the cursor to the beginning of the Subtitles.</source>
        <translation>Nažalost, traženi tekst nije pronađen. Pokušajte pomaknuti kursor na početak titlova.</translation>
    </message>
    <message>
        <source>Search item &apos;%1&apos; found in line %2.</source>
        <translation>Traženi tekst „%1“ pronađen je u retku %2.</translation>
    </message>
    <message>
        <source>Replace command succesfully replaced &apos;%1&apos; with &apos;%2&apos; in line %3.</source>
        <translation>Naredba Zamijeni uspješno je zamijenila „%1“ tekstom „%2“ u retku %3.</translation>
    </message>
    <message>
        <source>DLine=%1</source>
        <translation>Cilj=%1</translation>
    </message>
    <message>
        <source>SLine=%1</source>
        <translation>Izvor=%1</translation>
    </message>
    <message>
        <source>Source Subtitle Framerate Error:
Sorry, %1 is not a valid framerate number. Try to change decimal separator (use dot (.) instead of comma (,) or comma instead of dot).</source>
        <translation>Greška u brzini sličica izvornih titlova:
Nažalost, %1 nije valjana brzina sličica. Pokušajte promijeniti decimalni separator (upotrijebite točku (.) umjesto zareza (,) ili zarez umjesto točke).</translation>
    </message>
    <message>
        <source>Destination Subtitle Framerate Error:
Sorry, %1 is not a valid framerate number. Try to change decimal separator (use dot (.) instead of comma (,) or comma instead of dot).</source>
        <translation>Greška u brzini sličica ciljnih titlova:
Nažalost, %1 nije valjana brzina sličica. Pokušajte promijeniti decimalni separator (upotrijebite točku (.) umjesto zareza (,) ili zarez umjesto točke).</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite Destination Subtitles?</source>
        <translation>Želite li zaista prebrisati ciljne titlove?</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite Source subtitles with Destination Subtitles? This will clear and replace only Source subtitles textbox and will not affect to Source file.</source>
        <translation>Želite li zaista izvorne titlove prebrisati ciljnima? Time se prazni i zamjenjuje samo popis izvornih titlova, a izvorna datoteka ostaje nepromijenjena.</translation>
    </message>
    <message>
        <source>Subtitles Applyed back in %1 seconds.</source>
        <translation>Titlovi su preneseni natrag (vrijeme: %1).</translation>
    </message>
    <message>
        <source>Show &amp;Options</source>
        <translation>Prikaži &amp;opcije</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Pravopis</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nijedan</translation>
    </message>
    <message>
        <source>No dictionaries are installed</source>
        <translation>Nije instaliran nijedan rječnik</translation>
    </message>
    <message>
        <source>Find &amp;Next Misspelling</source>
        <translation>Pronađi &amp;sljedeću pravopisnu pogrešku</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Zanemari sve</translation>
    </message>
    <message>
        <source>Looking for misspellings...</source>
        <translation>Traženje pravopisnih pogrešaka…</translation>
    </message>
    <message>
        <source>No more misspellings to the end of the Subtitles.</source>
        <translation>Do kraja titlova nema više pravopisnih pogrešaka.</translation>
    </message>
    <message>
        <source>Misspelt word &apos;%1&apos; in line %2.</source>
        <translation>Pogrešno napisana riječ „%1“ u retku %2.</translation>
    </message>
    <message>
        <source>Open Destination Subtitle File</source>
        <translation>Otvori ciljnu datoteku titlova</translation>
    </message>
    <message>
        <source>Load &amp;Destination from File...</source>
        <translation>Učitaj &amp;ciljne titlove iz datoteke…</translation>
    </message>
    <message>
        <source>Move the Ruler &amp;Marker</source>
        <translation>Pomakni &amp;oznaku ravnala</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Desna margina</translation>
    </message>
    <message>
        <source>No destination row is selected.</source>
        <translation>Nije odabran nijedan ciljni redak.</translation>
    </message>
    <message>
        <source>Destination row %1: %2, %3, %4</source>
        <translation>Ciljni redak %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Added as destination row %1.</source>
        <translation>Dodano kao ciljni redak %1.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>dodavanje</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>brisanje</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>izmjena</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Poništi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>P&amp;onovi</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Poništi: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>P&amp;onovi: %1</translation>
    </message>
    <message>
        <source>Undone: %1 (line %2).</source>
        <translation>Poništeno: %1 (redak %2).</translation>
    </message>
    <message>
        <source>Redone: %1 (line %2).</source>
        <translation>Ponovljeno: %1 (redak %2).</translation>
    </message>
    <message numerus="yes">
        <source>Undone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Poništeno: %1 (%2 redak).</numerusform>
            <numerusform>Poništeno: %1 (%2 retka).</numerusform>
            <numerusform>Poništeno: %1 (%2 redaka).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Ponovljeno: %1 (%2 redak).</numerusform>
            <numerusform>Ponovljeno: %1 (%2 retka).</numerusform>
            <numerusform>Ponovljeno: %1 (%2 redaka).</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>zamjena svih</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>zamjena</translation>
    </message>
    <message>
        <source>Apply to Dest.</source>
        <translation>prijenos u cilj</translation>
    </message>
    <message>
        <source>Copy Dest to Src</source>
        <translation>kopiranje cilja u izvor</translation>
    </message>
    <message>
        <source>Load Destination</source>
        <translation>učitavanje cilja</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Destination Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>Ciljna datoteka titlova %1 uspješno je učitana (%n redak, vrijeme: %2).</numerusform>
            <numerusform>Ciljna datoteka titlova %1 uspješno je učitana (%n retka, vrijeme: %2).</numerusform>
            <numerusform>Ciljna datoteka titlova %1 uspješno je učitana (%n redaka, vrijeme: %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>Datoteka titlova %1 uspješno je učitana (%n redak, vrijeme: %2).</numerusform>
            <numerusform>Datoteka titlova %1 uspješno je učitana (%n retka, vrijeme: %2).</numerusform>
            <numerusform>Datoteka titlova %1 uspješno je učitana (%n redaka, vrijeme: %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were successfully saved to file: %1.</source>
        <translation>
            <numerusform>U datoteku %1 uspješno je spremljen %n redak.</numerusform>
            <numerusform>U datoteku %1 uspješno su spremljena %n retka.</numerusform>
            <numerusform>U datoteku %1 uspješno je spremljeno %n redaka.</numerusform>
        </translation>
    </message>
    <message>
        <source>Text</source>
        <comment>the caption before the ruler, 24 pixels wide</comment>
        <translation>Tekst</translation>
    </message>
    <message numerus="yes">
        <source>%n replacements has been made.</source>
        <translation>
            <numerusform>Izvršena je %n zamjena.</numerusform>
            <numerusform>Izvršene su %n zamjene.</numerusform>
            <numerusform>Izvršeno je %n zamjena.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace All command made %n replacements.</source>
        <translation>
            <numerusform>Naredba Zamijeni sve izvršila je %n zamjenu.</numerusform>
            <numerusform>Naredba Zamijeni sve izvršila je %n zamjene.</numerusform>
            <numerusform>Naredba Zamijeni sve izvršila je %n zamjena.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of output was successfully generated in %1 seconds.</source>
        <translation>
            <numerusform>Ciljni titlovi uspješno su stvoreni (%n redak, vrijeme: %1).</numerusform>
            <numerusform>Ciljni titlovi uspješno su stvoreni (%n retka, vrijeme: %1).</numerusform>
            <numerusform>Ciljni titlovi uspješno su stvoreni (%n redaka, vrijeme: %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted destination row %1.</source>
        <translation>Ciljni redak %1 je izbrisan.</translation>
    </message>
    <message>
        <source>The edit fields still hold the deleted row.</source>
        <translation>Polja za uređivanje i dalje sadrže izbrisani redak.</translation>
    </message>
    <message>
        <source>Selected, not loaded: destination row %1: %2, %3, %4</source>
        <translation>Odabran, nije učitan: ciljni redak %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Nothing to modify: no destination row is selected.</source>
        <translation>Nema se što izmijeniti: nije odabran nijedan ciljni redak.</translation>
    </message>
    <message>
        <source>Nothing to modify: the Start field is empty.</source>
        <translation>Nema se što izmijeniti: polje Početak je prazno.</translation>
    </message>
    <message>
        <source>Nothing to modify: the text is empty.</source>
        <translation>Nema se što izmijeniti: tekst je prazan.</translation>
    </message>
    <message>
        <source>Modified destination row %1.</source>
        <translation>Ciljni redak %1 je izmijenjen.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>učitavanje</translation>
    </message>
    <message>
        <source>Source Character Encoding</source>
        <translation>Kodiranje znakova izvornih titlova</translation>
    </message>
    <message>
        <source>Modify is not available now: choose a destination row first.</source>
        <translation>Naredba Izmijeni trenutačno nije dostupna: najprije odaberite ciljni redak.</translation>
    </message>
    <message>
        <source>Delete is not available now: choose a destination row first.</source>
        <translation>Naredba Izbriši trenutačno nije dostupna: najprije odaberite ciljni redak.</translation>
    </message>
    <message>
        <source>Add is not available now.</source>
        <translation>Naredba Dodaj trenutačno nije dostupna.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nema se što poništiti.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nema se što ponoviti.</translation>
    </message>
    <message>
        <source>Apply new LB was stopped: the destination list is as it was.</source>
        <translation>Naredba Novi prijelom zaustavljena je: ciljni popis ostao je nepromijenjen.</translation>
    </message>
    <message>
        <source>Options shown.</source>
        <translation>Opcije su prikazane.</translation>
    </message>
    <message>
        <source>Options hidden.</source>
        <translation>Opcije su skrivene.</translation>
    </message>
    <message>
        <source>Video Files (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts *.wmv *.ogv)</source>
        <translation>Video datoteke  (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts *.wmv *.ogv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>V&amp;ideo</source>
        <translation>&amp;Video</translation>
    </message>
    <message>
        <source>&amp;Open Video...</source>
        <translation>&amp;Otvori video…</translation>
    </message>
    <message>
        <source>&amp;Close Video</source>
        <translation>&amp;Zatvori video</translation>
    </message>
    <message>
        <source>&amp;Play/Pause</source>
        <translation>&amp;Reproduciraj/pauziraj</translation>
    </message>
    <message>
        <source>&amp;Next Frame</source>
        <translation>&amp;Sljedeća sličica</translation>
    </message>
    <message>
        <source>P&amp;revious Frame</source>
        <translation>Pre&amp;thodna sličica</translation>
    </message>
    <message>
        <source>Set &amp;Start to Current Frame</source>
        <translation>Postavi &amp;početak na trenutnu sličicu</translation>
    </message>
    <message>
        <source>Set &amp;End to Current Frame</source>
        <translation>Postavi &amp;kraj na trenutnu sličicu</translation>
    </message>
    <message>
        <source>Sync Point &amp;1 Here</source>
        <translation>Točka sinkronizacije &amp;1 ovdje</translation>
    </message>
    <message>
        <source>Sync Point &amp;2 Here</source>
        <translation>Točka sinkronizacije &amp;2 ovdje</translation>
    </message>
    <message>
        <source>S&amp;ynchronise Destination by Sync Points</source>
        <translation>S&amp;inkroniziraj ciljne titlove prema točkama sinkronizacije</translation>
    </message>
    <message>
        <source>Use the Video&apos;s &amp;Frame Rate</source>
        <translation>Koristi &amp;brzinu sličica videa</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video picture</source>
        <translation>Slika videa</translation>
    </message>
    <message>
        <source>Video position</source>
        <translation>Položaj videa</translation>
    </message>
    <message>
        <source>Video frame and time</source>
        <translation>Sličica i vrijeme videa</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Otvori video</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Sličica %1</translation>
    </message>
    <message>
        <source>Sync point %1: destination frame %2 is video frame %3.</source>
        <translation>Točka sinkronizacije %1: ciljna sličica %2 je sličica videa %3.</translation>
    </message>
    <message>
        <source>Synchronise</source>
        <translation>sinkronizacija</translation>
    </message>
    <message>
        <source>Frame %1, %2, %3 fps</source>
        <translation>Sličica %1, %2, %3 sl./s</translation>
    </message>
    <message>
        <source>The frame rate varies: frame numbers are approximate.</source>
        <translation>Brzina sličica se mijenja: brojevi sličica su približni.</translation>
    </message>
    <message numerus="yes">
        <source>Unsaved changes restored: %n destination rows.</source>
        <translation>
            <numerusform>Vraćene su nespremljene promjene: %n ciljni redak.</numerusform>
            <numerusform>Vraćene su nespremljene promjene: %n ciljna retka.</numerusform>
            <numerusform>Vraćene su nespremljene promjene: %n ciljnih redaka.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved changes are not protected: %1</source>
        <translation>Nespremljene promjene nisu zaštićene: %1</translation>
    </message>
    <message>
        <source>The session kept in %1 cannot be read: %2
It is left in place.</source>
        <translation>Sesiju spremljenu u mapi %1 nije moguće pročitati: %2
Ostaje na svom mjestu.</translation>
    </message>
    <message>
        <source>(no file)</source>
        <translation>(bez datoteke)</translation>
    </message>
    <message numerus="yes">
        <source>Lintaro found changes that were not saved:

%1
%n destination rows, last changed %2

Restore them? No discards them, Cancel keeps them for a later start.</source>
        <translation>
            <numerusform>Lintaro je pronašao promjene koje nisu spremljene:

%1
%n ciljni redak, zadnja promjena: %2

Želite li ih vratiti? „Ne“ ih odbacuje, „Odustani“ ih čuva za neko kasnije pokretanje.</numerusform>
            <numerusform>Lintaro je pronašao promjene koje nisu spremljene:

%1
%n ciljna retka, zadnja promjena: %2

Želite li ih vratiti? „Ne“ ih odbacuje, „Odustani“ ih čuva za neko kasnije pokretanje.</numerusform>
            <numerusform>Lintaro je pronašao promjene koje nisu spremljene:

%1
%n ciljnih redaka, zadnja promjena: %2

Želite li ih vratiti? „Ne“ ih odbacuje, „Odustani“ ih čuva za neko kasnije pokretanje.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows re-timed: factor %1, offset %2 frames.</source>
        <extracomment>%n is the number of rows whose frames changed, %1 the factor, %2 the offset in frames.</extracomment>
        <translation>
            <numerusform>%n redak ima nova vremena (faktor %1, pomak u sličicama: %2).</numerusform>
            <numerusform>%n retka imaju nova vremena (faktor %1, pomak u sličicama: %2).</numerusform>
            <numerusform>%n redaka ima nova vremena (faktor %1, pomak u sličicama: %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>nije moguće preuzeti zaključavanje</translation>
    </message>
</context>
<context>
    <name>lintaro::FindReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Zamjena</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Pronađi:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Za&amp;mijeni s:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Pronađi &amp;sljedeće</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Zamijeni</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Zamijeni s&amp;ve</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Samo &amp;cijele riječi</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Razlikuj velika i mala slova</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Smjer</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Gore</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Dolje</translation>
    </message>
</context>
<context>
    <name>lintaro::FlatTreeView</name>
    <message>
        <source>No row selected</source>
        <translation>Nije odabran nijedan redak</translation>
    </message>
    <message>
        <source>Row %1 selected: %2</source>
        <translation>Odabran redak %1: %2</translation>
    </message>
</context>
<context>
    <name>lintaro::SpellChecker</name>
    <message>
        <source>Cannot read the dictionary file &apos;%1&apos;: %2</source>
        <translation>Nije moguće pročitati datoteku rječnika „%1“: %2</translation>
    </message>
    <message>
        <source>The dictionary &apos;%1&apos; is in an encoding this system does not know: %2</source>
        <translation>Rječnik „%1“ koristi kodiranje koje ovaj sustav ne poznaje: %2</translation>
    </message>
    <message>
        <source>There is no dictionary for &apos;%1&apos;</source>
        <translation>Nema rječnika za „%1“</translation>
    </message>
</context>
<context>
    <name>lintaro::SubtitleModel</name>
    <message>
        <source>Start</source>
        <translation>Početak</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>lintaro::TPrintForm</name>
    <message>
        <source>Print Subtitles...</source>
        <translation>Ispis titlova</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Ispiši:</translation>
    </message>
    <message>
        <source>Source Subtitles</source>
        <translation>Izvorni titlovi</translation>
    </message>
    <message>
        <source>Destination Subtitles</source>
        <translation>Ciljni titlovi</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Prikaži:</translation>
    </message>
    <message>
        <source>Start/End Frame</source>
        <translation>Početak/kraj</translation>
    </message>
    <message>
        <source>Subtitle Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>&amp;Setup printer...</source>
        <translation>&amp;Pisač…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Ispiši</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <source>(Use CTRL+TAB for TAB)</source>
        <translation>(Tabulator: CTRL+TAB)</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Ispisivanje…</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>Ispisivanje stranice %1…</translation>
    </message>
    <message>
        <source>Listing to print</source>
        <translation>Tekst za ispis</translation>
    </message>
</context>
<context>
    <name>lintaro::Taboutform</name>
    <message>
        <source>Lintaro 1.0 (16 December 2026) by Zivozir Ovivarav Iruzo</source>
        <translation>Lintaro 1.0 (16. prosinca 2026.), autor Zivozir Ovivarav Iruzo</translation>
    </message>
    <message>
        <source>Lintaro 1.0, released on 16 December 2026.</source>
        <translation>Lintaro 1.0, objavljen 16. prosinca 2026.</translation>
    </message>
    <message>
        <source>Lintaro is freeware. You may use it at home and at work, for as long as you like and without paying anything. You may also give it to others and put it on web sites, disks and magazine CDs, as long as it stays free, whole and unchanged, with this text included. You may not sell it or charge money for it.</source>
        <translation>Lintaro je besplatan program. Možete ga koristiti kod kuće i na poslu, koliko god dugo želite i bez ikakva plaćanja. Možete ga i davati drugima te ga objavljivati na web-stranicama, diskovima i CD-ima uz časopise, pod uvjetom da ostane besplatan, cjelovit i nepromijenjen te da uz njega bude i ovaj tekst. Ne smijete ga prodavati niti za njega naplaćivati.</translation>
    </message>
    <message>
        <source>The program comes as it is, with no warranty of any kind. The author is not responsible for any damage or loss that its use may cause.</source>
        <translation>Program se isporučuje takav kakav jest, bez ikakva jamstva. Autor nije odgovoran ni za kakvu štetu ili gubitak koje može prouzročiti njegova upotreba.</translation>
    </message>
    <message>
        <source>Comments, ideas and bug reports are very welcome: please write them in an e-mail. Knowing what you use Lintaro for helps to make the next version better.</source>
        <translation>Komentari, ideje i prijave pogrešaka vrlo su dobrodošli: pošaljite ih e-poštom. Ako znam za što koristite Lintaro, lakše ću poboljšati sljedeću verziju.</translation>
    </message>
    <message>
        <source>How to reach the author:
Zivozir Ovivarav Iruzo
E-mail: zivozir.iruzo@example.org</source>
        <translation>Kontakt s autorom:
Zivozir Ovivarav Iruzo
E-pošta: zivozir.iruzo@example.org</translation>
    </message>
    <message>
        <source>About Zivozir Ovivarav Iruzo</source>
        <translation>O autoru: Zivozir Ovivarav Iruzo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <source>Lintaro banner</source>
        <translation>Natpis Lintaro</translation>
    </message>
</context>
<context>
    <name>lintaro::Thelpform</name>
    <message>
        <source>(This is only a short help. If you would like to write a fuller help file for Lintaro, you are most welcome: please send it to the author.)</source>
        <translation>(Ovo je samo kratka pomoć. Ako biste za Lintaro htjeli napisati opširniju pomoć, dobrodošli ste: pošaljite je autoru.)</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>Opća pomoć</translation>
    </message>
    <message>
        <source>How to start?</source>
        <translation>Kako početi?</translation>
    </message>
    <message>
        <source>Open a subtitle file with the open button of the tool bar or with &apos;Load from File&apos; in the File menu.</source>
        <translation>Datoteku titlova otvorite gumbom za otvaranje na alatnoj traci ili naredbom „Učitaj iz datoteke“ u izborniku Datoteka.</translation>
    </message>
    <message>
        <source>If the subtitles are out of step with the film, choose the source and destination framerates, the offset and the multiplier as needed, and press &apos;Apply to Dest. -&gt;&apos;.</source>
        <translation>Ako titlovi nisu usklađeni s filmom, prema potrebi odaberite izvornu i ciljnu brzinu sličica, pomak i množitelj te pritisnite „Prenesi u cilj -&gt;“.</translation>
    </message>
    <message>
        <source>If you only want to translate, leave those settings alone and press &apos;Apply to Dest. -&gt;&apos;: the source subtitles are copied into the destination list, ready to be edited. When the options are in the way, put them away with &apos;Hide Options&apos;, and work as the Quick Translation tips below describe.</source>
        <translation>Ako želite samo prevoditi, ostavite te postavke kakve jesu i pritisnite „Prenesi u cilj -&gt;“: izvorni titlovi kopiraju se u ciljni popis, spremni za uređivanje. Kad vam opcije smetaju, sklonite ih gumbom „Sakrij opcije“ i radite kako opisuju savjeti za brzo prevođenje u nastavku.</translation>
    </message>
    <message>
        <source>When you are finished, save the result with the save button of the tool bar or with &apos;Save to File&apos; in the File menu.</source>
        <translation>Kad završite, spremite rezultat gumbom za spremanje na alatnoj traci ili naredbom „Spremi u datoteku“ u izborniku Datoteka.</translation>
    </message>
    <message>
        <source>Useful Hint:</source>
        <translation>Koristan savjet:</translation>
    </message>
    <message>
        <source>Not sure what a control is for? Rest the mouse pointer on it for a second, and a yellow hint box appears that describes it.</source>
        <translation>Niste sigurni čemu služi neki kontrolni element? Zadržite pokazivač miša iznad njega sekundu i pojavit će se žuti okvir sa savjetom koji ga opisuje.</translation>
    </message>
    <message>
        <source>Help For Quick Work</source>
        <translation>Pomoć za brzi rad</translation>
    </message>
    <message>
        <source>While you are editing a line, three keys save a lot of clicking:</source>
        <translation>Dok uređujete redak, tri tipkovna prečaca štede mnogo klikanja:</translation>
    </message>
    <message>
        <source>Shift+Insert - quick Modify: stores the current line and jumps to the next one.</source>
        <translation>Shift+Insert – brza izmjena: sprema trenutni redak i prelazi na sljedeći.</translation>
    </message>
    <message>
        <source>Ctrl+Insert - quick Add.</source>
        <translation>Ctrl+Insert – brzo dodavanje.</translation>
    </message>
    <message>
        <source>Ctrl+Delete - quick Delete.</source>
        <translation>Ctrl+Delete – brzo brisanje.</translation>
    </message>
    <message>
        <source>Quick Translation or General Editing Tips:</source>
        <translation>Savjeti za brzo prevođenje ili općenito uređivanje:</translation>
    </message>
    <message>
        <source>Uncheck &apos;Copy text to textbox&apos;. Go to the line where your translation starts, type the translation and press Shift+Insert: the line is stored and the next line is ready for you. Go on the same way to the end.</source>
        <translation>Isključite „Kopiraj tekst“. Idite na redak gdje počinje vaš prijevod, upišite prijevod i pritisnite Shift+Insert: redak se sprema, a sljedeći je redak spreman za vas. Nastavite tako do kraja.</translation>
    </message>
    <message>
        <source>Displacements fixing</source>
        <translation>Ispravljanje pomaka</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Pomak</translation>
    </message>
    <message>
        <source>The number of frames added to every start frame and every end frame; a negative number subtracts them. Use it when all subtitles come too early or too late by the same amount. The default is 0.</source>
        <translation>Broj sličica koji se dodaje svakoj početnoj i svakoj završnoj sličici; negativan broj ih oduzima. Koristite ga kad se svi titlovi pojavljuju jednako prerano ili prekasno. Zadana vrijednost je 0.</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Množitelj</translation>
    </message>
    <message>
        <source>The factor every start frame and every end frame is multiplied by. Use it when the subtitles drift further out of step the longer the film runs.</source>
        <translation>Faktor kojim se množi svaka početna i svaka završna sličica. Koristite ga kad se titlovi sve više razilaze s filmom što film dulje traje.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>POZOR</translation>
    </message>
    <message>
        <source>The multiplier is given in units of 1/100000 and without a decimal point, so that different decimal separators cause no trouble: 150000 means 1.5, and the default 100000 leaves the frames as they are. If the subtitles come later and later as the film goes on, try a value a little below 100000.</source>
        <translation>Množitelj se zadaje u jedinicama 1/100000 i bez decimalnog zareza kako različiti decimalni separatori ne bi stvarali probleme: 150000 znači 1,5, a zadana vrijednost 100000 ostavlja sličice nepromijenjene. Ako titlovi kako film odmiče kasne sve više, pokušajte s vrijednošću malo manjom od 100000.</translation>
    </message>
    <message>
        <source>Useful Hint</source>
        <translation>Koristan savjet</translation>
    </message>
    <message>
        <source>Offset and multiplier can be used together. First move the first subtitle into place with the offset and check the ones after it. If they drift away, adjust the multiplier until they match all the way to the end of the film.</source>
        <translation>Pomak i množitelj mogu se koristiti zajedno. Najprije pomakom postavite prvi titl na pravo mjesto i provjerite sljedeće. Ako se razilaze, prilagođavajte množitelj dok se ne poklope sve do kraja filma.</translation>
    </message>
    <message>
        <source>Offset and Multiply Help</source>
        <translation>Pomoć za pomak i množitelj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <source>A screen reader may keep the Insert key for itself. The same commands have second keys: Ctrl+Return - quick Modify, Ctrl+Shift+Return - quick Add, Ctrl+Shift+Delete - quick Delete.</source>
        <translation>Čitač zaslona može tipku Insert zadržati za sebe. Iste naredbe imaju i druge tipke: Ctrl+Return – brza izmjena, Ctrl+Shift+Return – brzo dodavanje, Ctrl+Shift+Delete – brzo brisanje.</translation>
    </message>
    <message>
        <source>View &gt; Move the Ruler Marker gives the ruler&apos;s marker to the keyboard while &apos;Add new line at Ruler&apos; is checked: the Left and Right arrows move it (with Shift by 10), Home and End to either end; Escape or Enter goes back.</source>
        <translation>Prikaz &gt; Pomakni oznaku ravnala predaje oznaku ravnala tipkovnici dok je označeno „Prijelom na ravnalu“: strelice lijevo i desno pomiču je (uz Shift za 10), Home i End na jedan ili drugi kraj; Escape ili Enter vraća natrag.</translation>
    </message>
    <message>
        <source>They have second keys too (see Keys below).</source>
        <translation>Imaju i druge tipke (pogledajte odjeljak Tipke u nastavku).</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Poništavanje i ponavljanje</translation>
    </message>
    <message>
        <source>Edit &gt; Undo (Ctrl+Z) takes back what the last command did to the lists, one step per command: Modify, Add, Delete, Replace, Replace All, Apply new LB, Apply to Dest., Copy Dest to Src and Load Destination. Edit &gt; Redo (Ctrl+Y or Ctrl+Shift+Z) does it again. The menu names the step, the destination list selects the first row it changed, and the status bar says what was undone.</source>
        <translation>Uredi &gt; Poništi (Ctrl+Z) opoziva ono što je posljednja naredba učinila s popisima, jedan korak po naredbi: Izmijeni, Dodaj, Izbriši, Zamijeni, Zamijeni sve, Novi prijelom, Prenesi u cilj, Cilj u izvor i Učitaj ciljne titlove iz datoteke. Uredi &gt; Ponovi (Ctrl+Y ili Ctrl+Shift+Z) ponovno izvodi korak. Izbornik navodi naziv koraka, ciljni popis odabire prvi redak koji je korak promijenio, a traka stanja javlja što je poništeno.</translation>
    </message>
    <message>
        <source>In the edit fields and the text box the keys first undo your own typing there, then the steps of the lists.</source>
        <translation>U poljima za uređivanje i u polju s tekstom te tipke najprije poništavaju vaše tipkanje u njima, a tek onda korake popisa.</translation>
    </message>
    <message>
        <source>Load Destination</source>
        <translation>Učitavanje ciljnih titlova</translation>
    </message>
    <message>
        <source>To go on with a translation saved earlier, load the original with &apos;Load from File&apos;, then the translation with &apos;Load Destination from File&apos; in the File menu. Only the destination list changes: the source list, the options and the re-timing stay as they are, and each list shows its own file in its own code page. &apos;Save to File&apos; then offers the translation&apos;s own file.</source>
        <translation>Da biste nastavili prijevod spremljen ranije, učitajte izvornik naredbom „Učitaj iz datoteke“, a zatim prijevod naredbom „Učitaj ciljne titlove iz datoteke“ u izborniku Datoteka. Mijenja se samo ciljni popis: izvorni popis, opcije i korekcija vremena ostaju kakvi jesu, a svaki popis prikazuje svoju datoteku u svojoj kodnoj stranici. „Spremi u datoteku“ tada nudi datoteku prijevoda.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tipke</translation>
    </message>
    <message>
        <source>From anywhere in the main window, Ctrl+T takes the keyboard to the subtitle text box and Ctrl+L to the destination list.</source>
        <translation>S bilo kojeg mjesta u glavnom prozoru Ctrl+T prebacuje fokus u polje s tekstom titla, a Ctrl+L na ciljni popis.</translation>
    </message>
    <message>
        <source>Video &gt; Open Video shows a film beside the lists, at the selected destination row&apos;s start frame, with the destination&apos;s text over it. These keys work wherever the focus is: F5 - play or pause, F8 - previous frame, F9 - next frame, F6 - set Start to the frame shown, Shift+F6 - set End to it, Ctrl+1 and Ctrl+2 - sync points 1 and 2 (the selected row&apos;s start is to be the frame shown); Video &gt; Synchronise Destination by Sync Points then re-times the whole destination list.</source>
        <translation>Video &gt; Otvori video prikazuje film pokraj popisa, na početnoj sličici odabranog ciljnog retka, s tekstom ciljnih titlova preko slike. Ove tipke rade bez obzira na to gdje je fokus: F5 – reprodukcija ili pauza, F8 – prethodna sličica, F9 – sljedeća sličica, F6 – postavi Početak na prikazanu sličicu, Shift+F6 – postavi Kraj na nju, Ctrl+1 i Ctrl+2 – točke sinkronizacije 1 i 2 (početak odabranog retka treba pasti na prikazanu sličicu); Video &gt; Sinkroniziraj ciljne titlove prema točkama sinkronizacije zatim iznova određuje vremena cijelog ciljnog popisa.</translation>
    </message>
</context>
<context>
    <name>lintaro::UpDown</name>
    <message>
        <source>Increase</source>
        <translation>Povećaj</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Povećaj: %1</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Smanji</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Smanji: %1</translation>
    </message>
</context>
</TS>
