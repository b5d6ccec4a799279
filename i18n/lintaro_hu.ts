<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>CommandLine</name>
    <message>
        <source>lintaro: unknown option &apos;%1&apos;</source>
        <translation>lintaro: ismeretlen kapcsoló: „%1”</translation>
    </message>
    <message>
        <source>lintaro: too many files: &apos;%1&apos; (at most a source and a destination)</source>
        <translation>lintaro: túl sok fájl: „%1” (legfeljebb egy forrás és egy cél)</translation>
    </message>
    <message>
        <source>Usage: lintaro [--help | --version] [--] [SOURCE [DESTINATION]]</source>
        <translation>Használat: lintaro [--help | --version] [--] [FORRÁS [CÉL]]</translation>
    </message>
    <message>
        <source>Opens the MicroDVD subtitle file SOURCE in the source list and the file DESTINATION,
its translation, in the destination list, each in its own code page.

  --help     show this help and exit
  --version  show the version and exit
  --         take every argument after it as a file name
</source>
        <translation>Megnyitja a FORRÁS MicroDVD-feliratfájlt a forráslistában és a CÉL fájlt,
annak fordítását, a céllistában, mindkettőt a saját kódlapjával.

  --help     kiírja ezt a súgót, és kilép
  --version  kiírja a verziószámot, és kilép
  --         az utána következő összes argumentumot fájlnévnek veszi
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Ez a fájl nem létezik.
Létre szeretné hozni?</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Fekete</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Gesztenyebarna</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zöld</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olajzöld</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Tengerészkék</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Pávakék</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szürke</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Ezüst</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Piros</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citromzöld</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sárga</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Kék</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fukszia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciánkék</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Fehér</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Betűkészlet</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>S&amp;zín:</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Nyomtatóbeállítás</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>A(z) %1 már létezik.
Szeretné lecserélni?</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>A(z) „%1” fájl nem nyitható meg. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <translation>A(z) „%1” fájl nem nyitható meg. Nem szabályos fájl</translation>
    </message>
    <message>
        <source>Read error on file &quot;%1&quot;. %2</source>
        <translation>Olvasási hiba a(z) „%1” fájlban. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>A(z) „%1” fájl nem hozható létre. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>A(z) „%1” fájl nem írható. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It is not a regular file</source>
        <translation>A(z) „%1” fájl nem írható. Nem szabályos fájl</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; (%2) cannot be written in the code page %3</source>
        <translation>A(z) „%1” (%2) karakter nem írható a(z) %3 kódlapon</translation>
    </message>
    <message>
        <source>The printer did not accept the print job: %1</source>
        <translation>A nyomtató nem fogadta el a nyomtatási feladatot: %1</translation>
    </message>
    <message>
        <source>The print job was stopped by the printer</source>
        <translation>A nyomtató leállította a nyomtatási feladatot</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nem érvényes egész szám</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1” nem érvényes lebegőpontos szám</translation>
    </message>
    <message>
        <source>Frame value is not a number</source>
        <translation>A képkocka értéke nem szám</translation>
    </message>
    <message>
        <source>Frame value out of range</source>
        <translation>A képkocka értéke kívül esik az érvényes tartományon</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Érvénytelen lebegőpontos művelet</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Lebegőpontos osztás nullával</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Lebegőpontos túlcsordulás</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>A kiválasztott nyomtató érvénytelen</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Jelenleg nincs kiválasztva alapértelmezett nyomtató</translation>
    </message>
    <message>
        <source>The print job could not start on %1</source>
        <translation>A nyomtatási feladat nem indítható el a(z) %1 nyomtatón</translation>
    </message>
    <message>
        <source>The printer could not start page %1</source>
        <translation>A nyomtató nem tudta elkezdeni a(z) %1. oldalt</translation>
    </message>
    <message>
        <source>The print job could not be finished</source>
        <translation>A nyomtatási feladat nem fejezhető be</translation>
    </message>
    <message>
        <source>The subtitle list is too large</source>
        <translation>A feliratlista túl nagy</translation>
    </message>
    <message>
        <source>The two sync points are on rows that start at the same frame.</source>
        <translation>A két szinkronpont olyan sorokon van, amelyek ugyanazon a képkockán kezdődnek.</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It is not a regular file</source>
        <translation>A(z) „%1” videó nem nyitható meg. Nem szabályos fájl</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. %2</source>
        <translation>A(z) „%1” videó nem nyitható meg. %2</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It is not a video file</source>
        <translation>A(z) „%1” videó nem nyitható meg. Nem videofájl</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It has no video track</source>
        <translation>A(z) „%1” videó nem nyitható meg. Nincs videosávja</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It ends before its first frame</source>
        <translation>A(z) „%1” videó nem nyitható meg. Az első képkockája előtt véget ér</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. Its frame rate is unknown</source>
        <translation>A(z) „%1” videó nem nyitható meg. A képkockasebessége ismeretlen</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It did not load within a minute</source>
        <translation>A(z) „%1” videó nem nyitható meg. Egy percen belül nem töltődött be</translation>
    </message>
    <message>
        <source>The video player could not be started</source>
        <translation>A videolejátszót nem sikerült elindítani</translation>
    </message>
    <message>
        <source>The file is not a session file.</source>
        <translation>A fájl nem munkamenetfájl.</translation>
    </message>
    <message>
        <source>The session was written by another version of Lintaro.</source>
        <translation>A munkamenetet a Lintaro egy másik verziója írta.</translation>
    </message>
</context>
<context>
    <name>RulerMarker</name>
    <message numerus="yes">
        <source>%n points</source>
        <comment>the marker&apos;s value</comment>
        <translation>
            <numerusform>%n pont</numerusform>
        </translation>
    </message>
    <message>
        <source>In points from the left end of the ruler</source>
        <translation>Pontban, a vonalzó bal végétől mérve</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Automatic: %1</source>
        <translation>Automatikus: %1</translation>
    </message>
    <message>
        <source>MicroDVD Subtitle File</source>
        <translation>MicroDVD-feliratfájl</translation>
    </message>
    <message>
        <source>Text Documents</source>
        <translation>Szöveges dokumentumok</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Minden fájl</translation>
    </message>
    <message>
        <source>Open MicroDVD Subtitle File</source>
        <translation>MicroDVD-feliratfájl megnyitása</translation>
    </message>
    <message>
        <source>This is either not a Subtitle file or corrupted Subtitle file. File cannot be opened. Sorry.

Error occured in line: %1
Line text: %2

Shuld I open the file in Notepad so you will be able to fix, save and reopen it?</source>
        <translation>Ez vagy nem feliratfájl, vagy sérült feliratfájl. A fájl sajnos nem nyitható meg.

A hiba ebben a sorban van: %1
A sor szövege: %2

Megnyissam a fájlt szövegszerkesztőben, hogy kijavíthassa, menthesse, majd újra megnyithassa?</translation>
    </message>
    <message>
        <source>Save MicroDVD Output</source>
        <translation>MicroDVD-kimenet mentése</translation>
    </message>
    <message>
        <source>Filename does not have default MicroDVD subtitle extension (.sub) or has no extension.
Shuld I add &apos;.sub&apos; as extension to filename (&apos;%1&apos; -&gt; &apos;%1.sub&apos;)?</source>
        <translation>A fájlnévnek nincs meg a MicroDVD-feliratok alapértelmezett kiterjesztése (.sub), vagy nincs kiterjesztése.
Hozzáadjam a „.sub” kiterjesztést a fájlnévhez („%1” -&gt; „%1.sub”)?</translation>
    </message>
    <message>
        <source>There is no Source Subtitle File opened. Shuld I let you open it?</source>
        <translation>Nincs megnyitott forrásfeliratfájl. Szeretne megnyitni egyet?</translation>
    </message>
    <message>
        <source>Lintaro 1.0, the advanced subtitle editor, by Zivozir Ovivarav Iruzo. Have fun with it!</source>
        <translation>Lintaro 1.0, a fejlett feliratszerkesztő, készítette: Zivozir Ovivarav Iruzo. Jó szórakozást hozzá!</translation>
    </message>
    <message>
        <source>Lintaro - Advanced Subtitle Editor</source>
        <translation>Lintaro – fejlett feliratszerkesztő</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Load from File...</source>
        <translation>&amp;Betöltés fájlból…</translation>
    </message>
    <message>
        <source>&amp;Save to File...</source>
        <translation>&amp;Mentés fájlba…</translation>
    </message>
    <message>
        <source>&amp;Open Input File in Notepad</source>
        <translation>Bemeneti fájl megnyitása &amp;szövegszerkesztőben</translation>
    </message>
    <message>
        <source>&amp;Print Subtitles...</source>
        <translation>Feliratok &amp;nyomtatása…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;Modify current line</source>
        <translation>Aktuális sor &amp;módosítása</translation>
    </message>
    <message>
        <source>&amp;Add current line</source>
        <translation>Aktuális sor &amp;hozzáadása</translation>
    </message>
    <message>
        <source>&amp;Delete current line</source>
        <translation>Aktuális sor &amp;törlése</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>Set Source/Destination window Font...</source>
        <translation>A forrás- és a céllista betűkészlete…</translation>
    </message>
    <message>
        <source>Set Editied Subtitle font...</source>
        <translation>A szerkesztett felirat betűkészlete…</translation>
    </message>
    <message>
        <source>Tile Source/Destination Subtitle Windows Horizontally</source>
        <translation>Forrás- és célfeliratablakok vízszintes elrendezése</translation>
    </message>
    <message>
        <source>Tile Source/Destination Subtitle Windows Vertically</source>
        <translation>Forrás- és célfeliratablakok függőleges elrendezése</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Some &amp;Help...</source>
        <translation>Rövid &amp;súgó…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Névjegy…</translation>
    </message>
    <message>
        <source>Character Encoding</source>
        <translation>Karakterkódolás</translation>
    </message>
    <message>
        <source>Automatic (detected per file)</source>
        <translation>Automatikus (fájlonként felismerve)</translation>
    </message>
    <message>
        <source>Cut selected text to Clippboard</source>
        <translation>A kijelölt szöveg kivágása a vágólapra</translation>
    </message>
    <message>
        <source>Copy selected text to Clippboard</source>
        <translation>A kijelölt szöveg másolása a vágólapra</translation>
    </message>
    <message>
        <source>Paste text from Clippboard</source>
        <translation>Szöveg beillesztése a vágólapról</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Változtatások visszavonása</translation>
    </message>
    <message>
        <source>Src/Dest Font</source>
        <translation>Listák betűje</translation>
    </message>
    <message>
        <source>Select Source/Destination window Font...</source>
        <translation>A forrás- és a céllista betűkészletének kiválasztása…</translation>
    </message>
    <message>
        <source>Editor Font</source>
        <translation>Szerkesztőbetű</translation>
    </message>
    <message>
        <source>Select Editbox Font...</source>
        <translation>A szerkesztőmező betűkészletének kiválasztása…</translation>
    </message>
    <message>
        <source> Source Subtitle:</source>
        <translation>Forrásfelirat:</translation>
    </message>
    <message>
        <source>This Subtitles are not editable.</source>
        <translation>Ezek a feliratok nem szerkeszthetők.</translation>
    </message>
    <message>
        <source>Destination Subtitle:</source>
        <translation>Célfelirat:</translation>
    </message>
    <message>
        <source>Editable and Saveable Subtitles.</source>
        <translation>Szerkeszthető és menthető feliratok.</translation>
    </message>
    <message>
        <source>Framerates:</source>
        <translation>Képkockasebesség:</translation>
    </message>
    <message>
        <source>Source Framerate</source>
        <translation>Forrássebesség</translation>
    </message>
    <message>
        <source>Destination Framerate</source>
        <translation>Célsebesség</translation>
    </message>
    <message>
        <source>Displacements:</source>
        <translation>Eltolások:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Másodperc</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Képkocka</translation>
    </message>
    <message>
        <source>Number is multiplied by 100000
So NO DECIMALS are used here.</source>
        <translation>A szám 100000-rel van megszorozva,
ezért itt NINCSENEK TIZEDESJEGYEK.</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Eltolás:</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Szorzó:</translation>
    </message>
    <message>
        <source>Number is multiplied by 100000, so no decimals are used here.
Please read HELP.</source>
        <translation>A szám 100000-rel van megszorozva, ezért itt nincsenek tizedesjegyek.
Olvassa el a SÚGÓT.</translation>
    </message>
    <message>
        <source>Please Choose the correct Source Subtitle Framerate.
Otherwise the Offset set in seconds will not be calculated correctly.</source>
        <translation>Válassza ki a forrásfeliratok helyes képkockasebességét.
Különben a másodpercben megadott eltolás nem számítható ki helyesen.</translation>
    </message>
    <message>
        <source>110000 means FASTER playing;
90000 means SLOVER playing.</source>
        <translation>110000 GYORSABB lejátszást jelent;
90000 LASSABB lejátszást jelent.</translation>
    </message>
    <message>
        <source>A&amp;pply to Dest. -&gt;</source>
        <translation>Át&amp;vitel a célba -&gt;</translation>
    </message>
    <message>
        <source>Apply options: Copy Source through oprions to Destination</source>
        <translation>Opciók alkalmazása: a forrás átmásolása a célba az opciók szerint</translation>
    </message>
    <message>
        <source>&amp;Copy Dest to Src &lt;-</source>
        <translation>&amp;Cél a forrásba &lt;-</translation>
    </message>
    <message>
        <source>Overwrite Source with Destination...</source>
        <translation>A forrás felülírása a céllal…</translation>
    </message>
    <message>
        <source>Hide &amp;Options</source>
        <translation>&amp;Opciók elrejtése</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Kezdet</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Vég</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Add new line at Ruler</source>
        <translation>Sortörés a vonalzónál</translation>
    </message>
    <message>
        <source>Move black arrow above Subtitle Text to set Auto line break at ruler...</source>
        <translation>Mozgassa a feliratszöveg fölötti fekete nyilat a vonalzónál történő automatikus sortörés beállításához…</translation>
    </message>
    <message>
        <source>Discard line breaks</source>
        <translation>Sortörések elvetése</translation>
    </message>
    <message>
        <source>Erases pipes as line breaks in subtitle</source>
        <translation>Eltávolítja a feliratban sortörést jelentő függőleges vonalakat</translation>
    </message>
    <message>
        <source>Copy text to textbox</source>
        <translation>Szöveg másolása</translation>
    </message>
    <message>
        <source>If you are making a translation uncheck this for easyer work - text would not be copyed to edit textbox.</source>
        <translation>Ha fordít, kapcsolja ki ezt a könnyebb munka érdekében – a szöveg így nem kerül át a szerkesztőmezőbe.</translation>
    </message>
    <message>
        <source>Apply new LB</source>
        <translation>Új sortörés</translation>
    </message>
    <message>
        <source>Apply new line breaks and or ruler to all Subtitles.</source>
        <translation>Új sortörések és/vagy vonalzó alkalmazása az összes feliratra.</translation>
    </message>
    <message>
        <source>&amp;Srch/Replace</source>
        <translation>&amp;Keresés/csere</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Módosítás</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hozzáadás</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Applying new line breaks...</source>
        <translation>Új sortörések alkalmazása…</translation>
    </message>
    <message>
        <source>Sorry, the search item was not found. Try to move the cursor to the beginning of the Subtitles.</source>
        <translation>A keresett szöveg sajnos nem található. Próbálja a kurzort a feliratok elejére vinni.</translation>
    </message>
    <message>
        <source>Search item &apos;%1&apos; found in line %2.</source>
        <translation>A keresett „%1” szöveg megvan a(z) %2. sorban.</translation>
    </message>
    <message>
        <source>Replace command succesfully replaced &apos;%1&apos; with &apos;%2&apos; in line %3.</source>
        <translation>A Csere parancs a(z) %3. sorban sikeresen lecserélte ezt: „%1”, erre: „%2”.</translation>
    </message>
    <message>
        <source>DLine=%1</source>
        <translation>Cél=%1</translation>
    </message>
    <message>
        <source>SLine=%1</source>
        <translation>Forrás=%1</translation>
    </message>
    <message>
        <source>Source Subtitle Framerate Error:
Sorry, %1 is not a valid framerate number. Try to change decimal separator (use dot (.) instead of comma (,) or comma instead of dot).</source>
        <translation>Hiba a forrásfeliratok képkockasebességében:
Sajnos a(z) %1 nem érvényes képkockasebesség. Próbálja meg módosítani a tizedesjelet (pont (.) vessző (,) helyett vagy vessző pont helyett).</translation>
    </message>
    <message>
        <source>Destination Subtitle Framerate Error:
Sorry, %1 is not a valid framerate number. Try to change decimal separator (use dot (.) instead of comma (,) or comma instead of dot).</source>
        <translation>Hiba a célfeliratok képkockasebességében:
Sajnos a(z) %1 nem érvényes képkockasebesség. Próbálja meg módosítani a tizedesjelet (pont (.) vessző (,) helyett vagy vessző pont helyett).</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite Destination Subtitles?</source>
        <translation>Biztosan felülírja a célfeliratokat?</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite Source subtitles with Destination Subtitles? This will clear and replace only Source subtitles textbox and will not affect to Source file.</source>
        <translation>Biztosan felülírja a forrásfeliratokat a célfeliratokkal? Ez csak a forrásfeliratok listáját üríti ki és cseréli le, a forrásfájlt nem módosítja.</translation>
    </message>
    <message>
        <source>Subtitles Applyed back in %1 seconds.</source>
        <translation>A feliratok visszavitele %1 másodperc alatt elkészült.</translation>
    </message>
    <message>
        <source>Show &amp;Options</source>
        <translation>&amp;Opciók mutatása</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Helyesírás</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>No dictionaries are installed</source>
        <translation>Nincs telepítve szótár</translation>
    </message>
    <message>
        <source>Find &amp;Next Misspelling</source>
        <translation>&amp;Következő helyesírási hiba keresése</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Összes kihagyása</translation>
    </message>
    <message>
        <source>Looking for misspellings...</source>
        <translation>Helyesírási hibák keresése…</translation>
    </message>
    <message>
        <source>No more misspellings to the end of the Subtitles.</source>
        <translation>A feliratok végéig nincs több helyesírási hiba.</translation>
    </message>
    <message>
        <source>Misspelt word &apos;%1&apos; in line %2.</source>
        <translation>Hibásan írt szó: „%1”, %2. sor.</translation>
    </message>
    <message>
        <source>Open Destination Subtitle File</source>
        <translation>Célfeliratfájl megnyitása</translation>
    </message>
    <message>
        <source>Load &amp;Destination from File...</source>
        <translation>&amp;Cél betöltése fájlból…</translation>
    </message>
    <message>
        <source>Move the Ruler &amp;Marker</source>
        <translation>Vonalzó&amp;jelölő mozgatása</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Jobb margó</translation>
    </message>
    <message>
        <source>No destination row is selected.</source>
        <translation>Nincs kijelölt célsor.</translation>
    </message>
    <message>
        <source>Destination row %1: %2, %3, %4</source>
        <translation>%1. célsor: %2, %3, %4</translation>
    </message>
    <message>
        <source>Added as destination row %1.</source>
        <translation>Hozzáadva %1. célsorként.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ú&amp;jra</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Visszavonás: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Ú&amp;jra: %1</translation>
    </message>
    <message>
        <source>Undone: %1 (line %2).</source>
        <translation>Visszavonva: %1 (%2. sor).</translation>
    </message>
    <message>
        <source>Redone: %1 (line %2).</source>
        <translation>Újra végrehajtva: %1 (%2. sor).</translation>
    </message>
    <message numerus="yes">
        <source>Undone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Visszavonva: %1 (%2 sor).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Újra végrehajtva: %1 (%2 sor).</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Összes cseréje</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Apply to Dest.</source>
        <translation>Átvitel a célba</translation>
    </message>
    <message>
        <source>Copy Dest to Src</source>
        <translation>Cél a forrásba</translation>
    </message>
    <message>
        <source>Load Destination</source>
        <translation>Cél betöltése</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Destination Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>A(z) %1 célfeliratfájl %n sora sikeresen betöltődött %2 másodperc alatt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>A(z) %1 feliratfájl %n sora sikeresen betöltődött %2 másodperc alatt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were successfully saved to file: %1.</source>
        <translation>
            <numerusform>%n sor sikeresen mentve a(z) %1 fájlba.</numerusform>
        </translation>
    </message>
    <message>
        <source>Text</source>
        <comment>the caption before the ruler, 24 pixels wide</comment>
        <translation>Szöv.</translation>
    </message>
    <message numerus="yes">
        <source>%n replacements has been made.</source>
        <translation>
            <numerusform>%n csere történt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace All command made %n replacements.</source>
        <translation>
            <numerusform>Az Összes cseréje parancs %n cserét hajtott végre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of output was successfully generated in %1 seconds.</source>
        <translation>
            <numerusform>%n kimeneti sor sikeresen elkészült %1 másodperc alatt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted destination row %1.</source>
        <translation>%1. célsor törölve.</translation>
    </message>
    <message>
        <source>The edit fields still hold the deleted row.</source>
        <translation>A szerkesztőmezőkben még a törölt sor van.</translation>
    </message>
    <message>
        <source>Selected, not loaded: destination row %1: %2, %3, %4</source>
        <translation>Kijelölve, de nincs betöltve: %1. célsor: %2, %3, %4</translation>
    </message>
    <message>
        <source>Nothing to modify: no destination row is selected.</source>
        <translation>Nincs mit módosítani: nincs kijelölt célsor.</translation>
    </message>
    <message>
        <source>Nothing to modify: the Start field is empty.</source>
        <translation>Nincs mit módosítani: a Kezdet mező üres.</translation>
    </message>
    <message>
        <source>Nothing to modify: the text is empty.</source>
        <translation>Nincs mit módosítani: a szöveg üres.</translation>
    </message>
    <message>
        <source>Modified destination row %1.</source>
        <translation>%1. célsor módosítva.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>Source Character Encoding</source>
        <translation>Forrás karakterkódolása</translation>
    </message>
    <message>
        <source>Modify is not available now: choose a destination row first.</source>
        <translation>A Módosítás most nem érhető el: előbb jelöljön ki egy célsort.</translation>
    </message>
    <message>
        <source>Delete is not available now: choose a destination row first.</source>
        <translation>A Törlés most nem érhető el: előbb jelöljön ki egy célsort.</translation>
    </message>
    <message>
        <source>Add is not available now.</source>
        <translation>A Hozzáadás most nem érhető el.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nincs mit visszavonni.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nincs mit újra végrehajtani.</translation>
    </message>
    <message>
        <source>Apply new LB was stopped: the destination list is as it was.</source>
        <translation>Az Új sortörés leállt: a céllista változatlan maradt.</translation>
    </message>
    <message>
        <source>Options shown.</source>
        <translation>Opciók megjelenítve.</translation>
    </message>
    <message>
        <source>Options hidden.</source>
        <translation>Opciók elrejtve.</translation>
    </message>
    <message>
        <source>Video Files (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts *.wmv *.ogv)</source>
        <translation>Videofájlok (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts *.wmv *.ogv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>V&amp;ideo</source>
        <translation>V&amp;ideó</translation>
    </message>
    <message>
        <source>&amp;Open Video...</source>
        <translation>Videó &amp;megnyitása…</translation>
    </message>
    <message>
        <source>&amp;Close Video</source>
        <translation>Videó &amp;bezárása</translation>
    </message>
    <message>
        <source>&amp;Play/Pause</source>
        <translation>&amp;Lejátszás/szünet</translation>
    </message>
    <message>
        <source>&amp;Next Frame</source>
        <translation>&amp;Következő képkocka</translation>
    </message>
    <message>
        <source>P&amp;revious Frame</source>
        <translation>&amp;Előző képkocka</translation>
    </message>
    <message>
        <source>Set &amp;Start to Current Frame</source>
        <translation>Kez&amp;det beállítása az aktuális képkockára</translation>
    </message>
    <message>
        <source>Set &amp;End to Current Frame</source>
        <translation>&amp;Vég beállítása az aktuális képkockára</translation>
    </message>
    <message>
        <source>Sync Point &amp;1 Here</source>
        <translation>Az &amp;1. szinkronpont itt</translation>
    </message>
    <message>
        <source>Sync Point &amp;2 Here</source>
        <translation>A &amp;2. szinkronpont itt</translation>
    </message>
    <message>
        <source>S&amp;ynchronise Destination by Sync Points</source>
        <translation>Cél &amp;szinkronizálása a szinkronpontok alapján</translation>
    </message>
    <message>
        <source>Use the Video&apos;s &amp;Frame Rate</source>
        <translation>A videó képkockasebességének &amp;használata</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Video picture</source>
        <translation>Videokép</translation>
    </message>
    <message>
        <source>Video position</source>
        <translation>Pozíció a videóban</translation>
    </message>
    <message>
        <source>Video frame and time</source>
        <translation>Képkocka és idő a videóban</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Videó megnyitása</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>%1. képkocka</translation>
    </message>
    <message>
        <source>Sync point %1: destination frame %2 is video frame %3.</source>
        <translation>%1. szinkronpont: a cél %2. képkockája a videó %3. képkockája.</translation>
    </message>
    <message>
        <source>Synchronise</source>
        <translation>Szinkronizálás</translation>
    </message>
    <message>
        <source>Frame %1, %2, %3 fps</source>
        <translation>%1. képkocka, %2, %3 fps</translation>
    </message>
    <message>
        <source>The frame rate varies: frame numbers are approximate.</source>
        <translation>A képkockasebesség változó: a képkockaszámok csak közelítőek.</translation>
    </message>
    <message numerus="yes">
        <source>Unsaved changes restored: %n destination rows.</source>
        <translation>
            <numerusform>Nem mentett változtatások visszaállítva: %n célsor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved changes are not protected: %1</source>
        <translation>A nem mentett változtatások nincsenek védve: %1</translation>
    </message>
    <message>
        <source>The session kept in %1 cannot be read: %2
It is left in place.</source>
        <translation>A(z) %1 mappában őrzött munkamenet nem olvasható be: %2
A munkamenet a helyén marad.</translation>
    </message>
    <message>
        <source>(no file)</source>
        <translation>(nincs fájl)</translation>
    </message>
    <message numerus="yes">
        <source>Lintaro found changes that were not saved:

%1
%n destination rows, last changed %2

Restore them? No discards them, Cancel keeps them for a later start.</source>
        <translation>
            <numerusform>A Lintaro nem mentett változtatásokat talált:

%1
%n célsor, utolsó változtatás: %2

Visszaállítja őket? A „Nem” elveti őket, a „Mégse” egy későbbi indításig megőrzi őket.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows re-timed: factor %1, offset %2 frames.</source>
        <extracomment>%n is the number of rows whose frames changed, %1 the factor, %2 the offset in frames.</extracomment>
        <translation>
            <numerusform>%n sor újraidőzítve: tényező %1, eltolás %2 képkocka.</numerusform>
        </translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>a zárolás nem szerezhető meg</translation>
    </message>
</context>
<context>
    <name>lintaro::FindReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Keresett &amp;szöveg:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Cs&amp;ere erre:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Következő</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Csere</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Az összes cseréje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Csak &amp;teljes szavak</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Kis- és &amp;nagybetűk megkülönböztetése</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Irány</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Fel</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Le</translation>
    </message>
</context>
<context>
    <name>lintaro::FlatTreeView</name>
    <message>
        <source>No row selected</source>
        <translation>Nincs kijelölt sor</translation>
    </message>
    <message>
        <source>Row %1 selected: %2</source>
        <translation>%1. sor kijelölve: %2</translation>
    </message>
</context>
<context>
    <name>lintaro::SpellChecker</name>
    <message>
        <source>Cannot read the dictionary file &apos;%1&apos;: %2</source>
        <translation>A(z) „%1” szótárfájl nem olvasható: %2</translation>
    </message>
    <message>
        <source>The dictionary &apos;%1&apos; is in an encoding this system does not know: %2</source>
        <translation>A(z) „%1” szótár olyan kódolású, amelyet ez a rendszer nem ismer: %2</translation>
    </message>
    <message>
        <source>There is no dictionary for &apos;%1&apos;</source>
        <translation>Nincs szótár ehhez: „%1”</translation>
    </message>
</context>
<context>
    <name>lintaro::SubtitleModel</name>
    <message>
        <source>Start</source>
        <translation>Kezdet</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Vég</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
</context>
<context>
    <name>lintaro::TPrintForm</name>
    <message>
        <source>Print Subtitles...</source>
        <translation>Feliratok nyomtatása</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Nyomtatás:</translation>
    </message>
    <message>
        <source>Source Subtitles</source>
        <translation>Forrásfeliratok</translation>
    </message>
    <message>
        <source>Destination Subtitles</source>
        <translation>Célfeliratok</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Megjelenítés:</translation>
    </message>
    <message>
        <source>Start/End Frame</source>
        <translation>Kezdet/vég</translation>
    </message>
    <message>
        <source>Subtitle Text</source>
        <translation>Feliratszöveg</translation>
    </message>
    <message>
        <source>&amp;Setup printer...</source>
        <translation>&amp;Nyomtató…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Nyom&amp;tatás</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>(Use CTRL+TAB for TAB)</source>
        <translation>(TAB: CTRL+TAB)</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Nyomtatás…</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>%1. oldal nyomtatása…</translation>
    </message>
    <message>
        <source>Listing to print</source>
        <translation>Nyomtatandó lista</translation>
    </message>
</context>
<context>
    <name>lintaro::Taboutform</name>
    <message>
        <source>Lintaro 1.0 (16 December 2026) by Zivozir Ovivarav Iruzo</source>
        <translation>Lintaro 1.0 (2026. december 16.), készítette: Zivozir Ovivarav Iruzo</translation>
    </message>
    <message>
        <source>Lintaro 1.0, released on 16 December 2026.</source>
        <translation>Lintaro 1.0, megjelent 2026. december 16-án.</translation>
    </message>
    <message>
        <source>Lintaro is freeware. You may use it at home and at work, for as long as you like and without paying anything. You may also give it to others and put it on web sites, disks and magazine CDs, as long as it stays free, whole and unchanged, with this text included. You may not sell it or charge money for it.</source>
        <translation>A Lintaro ingyenes program. Otthon és a munkahelyén is használhatja, ameddig csak szeretné, anélkül, hogy bármit fizetne érte. Másoknak is továbbadhatja, és közzéteheti weboldalakon, lemezeken és magazinok CD-mellékletein, amennyiben ingyenes, teljes és változatlan marad, és mellékelve van hozzá ez a szöveg. Nem adhatja el, és nem kérhet érte pénzt.</translation>
    </message>
    <message>
        <source>The program comes as it is, with no warranty of any kind. The author is not responsible for any damage or loss that its use may cause.</source>
        <translation>A program úgy, ahogy van, mindenféle garancia nélkül érhető el. A szerző nem felel semmilyen kárért vagy veszteségért, amelyet a használata okozhat.</translation>
    </message>
    <message>
        <source>Comments, ideas and bug reports are very welcome: please write them in an e-mail. Knowing what you use Lintaro for helps to make the next version better.</source>
        <translation>Észrevételeit, ötleteit és hibajelentéseit nagy örömmel fogadom: kérem, írja meg őket e-mailben. Ha tudom, mire használja a Lintarót, jobbá tehetem a következő verziót.</translation>
    </message>
    <message>
        <source>How to reach the author:
Zivozir Ovivarav Iruzo
E-mail: zivozir.iruzo@example.org</source>
        <translation>A szerző elérhetősége:
Zivozir Ovivarav Iruzo
E-mail: zivozir.iruzo@example.org</translation>
    </message>
    <message>
        <source>About Zivozir Ovivarav Iruzo</source>
        <translation>Zivozir Ovivarav Iruzo névjegye</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>Lintaro banner</source>
        <translation>Lintaro-fejléckép</translation>
    </message>
</context>
<context>
    <name>lintaro::Thelpform</name>
    <message>
        <source>(This is only a short help. If you would like to write a fuller help file for Lintaro, you are most welcome: please send it to the author.)</source>
        <translation>(Ez csak egy rövid súgó. Ha szívesen írna a Lintaróhoz bővebb súgót, azt nagy örömmel fogadjuk: kérjük, küldje el a szerzőnek.)</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>Általános súgó</translation>
    </message>
    <message>
        <source>How to start?</source>
        <translation>Hogyan kezdjek hozzá?</translation>
    </message>
    <message>
        <source>Open a subtitle file with the open button of the tool bar or with &apos;Load from File&apos; in the File menu.</source>
        <translation>Nyisson meg egy feliratfájlt az eszköztár megnyitás gombjával vagy a Fájl menü „Betöltés fájlból” parancsával.</translation>
    </message>
    <message>
        <source>If the subtitles are out of step with the film, choose the source and destination framerates, the offset and the multiplier as needed, and press &apos;Apply to Dest. -&gt;&apos;.</source>
        <translation>Ha a feliratok nincsenek szinkronban a filmmel, szükség szerint válassza ki a forrás és a cél képkockasebességét, az eltolást és a szorzót, majd nyomja meg az „Átvitel a célba -&gt;” gombot.</translation>
    </message>
    <message>
        <source>If you only want to translate, leave those settings alone and press &apos;Apply to Dest. -&gt;&apos;: the source subtitles are copied into the destination list, ready to be edited. When the options are in the way, put them away with &apos;Hide Options&apos;, and work as the Quick Translation tips below describe.</source>
        <translation>Ha csak fordítani szeretne, hagyja változatlanul ezeket a beállításokat, és nyomja meg az „Átvitel a célba -&gt;” gombot: a forrásfeliratok átmásolódnak a céllistába, és szerkeszthetők. Ha az opciók útban vannak, tüntesse el őket az „Opciók elrejtése” gombbal, és dolgozzon úgy, ahogy a lenti, gyors fordításról szóló tippek leírják.</translation>
    </message>
    <message>
        <source>When you are finished, save the result with the save button of the tool bar or with &apos;Save to File&apos; in the File menu.</source>
        <translation>Ha végzett, mentse az eredményt az eszköztár mentés gombjával vagy a Fájl menü „Mentés fájlba” parancsával.</translation>
    </message>
    <message>
        <source>Useful Hint:</source>
        <translation>Hasznos tipp:</translation>
    </message>
    <message>
        <source>Not sure what a control is for? Rest the mouse pointer on it for a second, and a yellow hint box appears that describes it.</source>
        <translation>Nem biztos benne, mire való egy vezérlőelem? Tartsa fölötte egy másodpercig az egérmutatót, és megjelenik egy sárga buboréksúgó, amely leírja.</translation>
    </message>
    <message>
        <source>Help For Quick Work</source>
        <translation>Súgó a gyors munkához</translation>
    </message>
    <message>
        <source>While you are editing a line, three keys save a lot of clicking:</source>
        <translation>Egy sor szerkesztése közben három billentyűparancs sok kattintást takarít meg:</translation>
    </message>
    <message>
        <source>Shift+Insert - quick Modify: stores the current line and jumps to the next one.</source>
        <translation>Shift+Insert – gyors módosítás: eltárolja az aktuális sort, és a következőre ugrik.</translation>
    </message>
    <message>
        <source>Ctrl+Insert - quick Add.</source>
        <translation>Ctrl+Insert – gyors hozzáadás.</translation>
    </message>
    <message>
        <source>Ctrl+Delete - quick Delete.</source>
        <translation>Ctrl+Delete – gyors törlés.</translation>
    </message>
    <message>
        <source>Quick Translation or General Editing Tips:</source>
        <translation>Tippek a gyors fordításhoz vagy az általános szerkesztéshez:</translation>
    </message>
    <message>
        <source>Uncheck &apos;Copy text to textbox&apos;. Go to the line where your translation starts, type the translation and press Shift+Insert: the line is stored and the next line is ready for you. Go on the same way to the end.</source>
        <translation>Kapcsolja ki a „Szöveg másolása” lehetőséget. Lépjen arra a sorra, ahol a fordítása kezdődik, írja be a fordítást, és nyomja meg a Shift+Insert billentyűket: a sor eltárolódik, és a következő sor már várja. Ugyanígy folytassa a végéig.</translation>
    </message>
    <message>
        <source>Displacements fixing</source>
        <translation>Eltolások javítása</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Eltolás</translation>
    </message>
    <message>
        <source>The number of frames added to every start frame and every end frame; a negative number subtracts them. Use it when all subtitles come too early or too late by the same amount. The default is 0.</source>
        <translation>A képkockák száma, amelyet a program minden kezdő és minden záró képkockához hozzáad; negatív szám esetén kivonja őket. Akkor használja, ha minden felirat ugyanannyival túl korán vagy túl későn jelenik meg. Az alapértelmezés 0.</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Szorzó</translation>
    </message>
    <message>
        <source>The factor every start frame and every end frame is multiplied by. Use it when the subtitles drift further out of step the longer the film runs.</source>
        <translation>Az a tényező, amellyel minden kezdő és minden záró képkocka szorzódik. Akkor használja, ha a feliratok annál jobban elcsúsznak, minél tovább megy a film.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>FIGYELEM</translation>
    </message>
    <message>
        <source>The multiplier is given in units of 1/100000 and without a decimal point, so that different decimal separators cause no trouble: 150000 means 1.5, and the default 100000 leaves the frames as they are. If the subtitles come later and later as the film goes on, try a value a little below 100000.</source>
        <translation>A szorzót 1/100000-es egységekben és tizedesjel nélkül kell megadni, hogy a különböző tizedesjelek ne okozzanak gondot: a 150000 jelentése 1,5, az alapértelmezett 100000 pedig változatlanul hagyja a képkockákat. Ha a feliratok a film előrehaladtával egyre később jelennek meg, próbáljon egy 100000-nél kicsit kisebb értéket.</translation>
    </message>
    <message>
        <source>Useful Hint</source>
        <translation>Hasznos tipp</translation>
    </message>
    <message>
        <source>Offset and multiplier can be used together. First move the first subtitle into place with the offset and check the ones after it. If they drift away, adjust the multiplier until they match all the way to the end of the film.</source>
        <translation>Az eltolás és a szorzó együtt is használható. Először az eltolással tegye a helyére az első feliratot, és ellenőrizze az utána következőket. Ha elcsúsznak, állítsa a szorzót addig, amíg a film végéig mind egyezik.</translation>
    </message>
    <message>
        <source>Offset and Multiply Help</source>
        <translation>Súgó az eltoláshoz és a szorzóhoz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>A screen reader may keep the Insert key for itself. The same commands have second keys: Ctrl+Return - quick Modify, Ctrl+Shift+Return - quick Add, Ctrl+Shift+Delete - quick Delete.</source>
        <translation>A képernyőolvasó lefoglalhatja magának az Insert billentyűt. Ugyanezeknek a parancsoknak ezért második billentyűjük is van: Ctrl+Enter – gyors módosítás, Ctrl+Shift+Enter – gyors hozzáadás, Ctrl+Shift+Delete – gyors törlés.</translation>
    </message>
    <message>
        <source>View &gt; Move the Ruler Marker gives the ruler&apos;s marker to the keyboard while &apos;Add new line at Ruler&apos; is checked: the Left and Right arrows move it (with Shift by 10), Home and End to either end; Escape or Enter goes back.</source>
        <translation>A Nézet &gt; Vonalzójelölő mozgatása a billentyűzetre bízza a vonalzó jelölőjét, amíg a „Sortörés a vonalzónál” be van jelölve: a balra és a jobbra nyíl mozgatja (Shifttel 10-esével), a Home és az End a két végére viszi; az Escape vagy az Enter visszalép.</translation>
    </message>
    <message>
        <source>They have second keys too (see Keys below).</source>
        <translation>Ezeknek második billentyűparancsuk is van (lásd lent: Billentyűparancsok).</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Visszavonás és újra végrehajtás</translation>
    </message>
    <message>
        <source>Edit &gt; Undo (Ctrl+Z) takes back what the last command did to the lists, one step per command: Modify, Add, Delete, Replace, Replace All, Apply new LB, Apply to Dest., Copy Dest to Src and Load Destination. Edit &gt; Redo (Ctrl+Y or Ctrl+Shift+Z) does it again. The menu names the step, the destination list selects the first row it changed, and the status bar says what was undone.</source>
        <translation>A Szerkesztés &gt; Visszavonás (Ctrl+Z) visszavonja, amit az utolsó parancs a listákon végzett, parancsonként egy lépést: „Módosítás”, „Hozzáadás”, „Törlés”, „Csere”, „Összes cseréje”, „Új sortörés”, „Átvitel a célba”, „Cél a forrásba” és „Cél betöltése”. A Szerkesztés &gt; Újra (Ctrl+Y vagy Ctrl+Shift+Z) ismét végrehajtja. A menü megnevezi a lépést, a céllista kijelöli az első sort, amelyet a lépés megváltoztatott, és az állapotsor kiírja, mit vont vissza.</translation>
    </message>
    <message>
        <source>In the edit fields and the text box the keys first undo your own typing there, then the steps of the lists.</source>
        <translation>A szerkesztőmezőkben és a szövegmezőben ezek a billentyűk először az ott begépelt szöveget vonják vissza, azután a listák lépéseit.</translation>
    </message>
    <message>
        <source>Load Destination</source>
        <translation>Cél betöltése</translation>
    </message>
    <message>
        <source>To go on with a translation saved earlier, load the original with &apos;Load from File&apos;, then the translation with &apos;Load Destination from File&apos; in the File menu. Only the destination list changes: the source list, the options and the re-timing stay as they are, and each list shows its own file in its own code page. &apos;Save to File&apos; then offers the translation&apos;s own file.</source>
        <translation>Egy korábban mentett fordítás folytatásához töltse be az eredetit a Fájl menü „Betöltés fájlból” parancsával, majd a fordítást a „Cél betöltése fájlból” parancsával. Csak a céllista változik: a forráslista, az opciók és az időzítés változatlan marad, és mindegyik lista a saját fájlját mutatja, a saját kódlapjával. A „Mentés fájlba” ezután a fordítás saját fájlját ajánlja fel.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Billentyűparancsok</translation>
    </message>
    <message>
        <source>From anywhere in the main window, Ctrl+T takes the keyboard to the subtitle text box and Ctrl+L to the destination list.</source>
        <translation>A főablak bármely pontjáról a Ctrl+T a felirat szövegmezőjébe, a Ctrl+L pedig a céllistába viszi a billentyűzetfókuszt.</translation>
    </message>
    <message>
        <source>Video &gt; Open Video shows a film beside the lists, at the selected destination row&apos;s start frame, with the destination&apos;s text over it. These keys work wherever the focus is: F5 - play or pause, F8 - previous frame, F9 - next frame, F6 - set Start to the frame shown, Shift+F6 - set End to it, Ctrl+1 and Ctrl+2 - sync points 1 and 2 (the selected row&apos;s start is to be the frame shown); Video &gt; Synchronise Destination by Sync Points then re-times the whole destination list.</source>
        <translation>A Videó &gt; Videó megnyitása a listák mellett megjeleníti a filmet a kijelölt célsor kezdő képkockájánál, rajta a cél szövegével. Ezek a billentyűk működnek, bárhol is van a fókusz: F5 – lejátszás vagy szünet, F8 – előző képkocka, F9 – következő képkocka, F6 – a Kezdet beállítása a látható képkockára, Shift+F6 – a Vég beállítása rá, Ctrl+1 és Ctrl+2 – az 1. és a 2. szinkronpont (a kijelölt sor kezdete a látható képkocka legyen); ezután a Videó &gt; Cél szinkronizálása a szinkronpontok alapján a teljes céllistát újraidőzíti.</translation>
    </message>
</context>
<context>
    <name>lintaro::UpDown</name>
    <message>
        <source>Increase</source>
        <translation>Növelés</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 növelése</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Csökkentés</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1 csökkentése</translation>
    </message>
</context>
</TS>
