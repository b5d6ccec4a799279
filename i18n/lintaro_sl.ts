<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>CommandLine</name>
    <message>
        <source>lintaro: unknown option &apos;%1&apos;</source>
        <translation>lintaro: neznana izbira »%1«</translation>
    </message>
    <message>
        <source>lintaro: too many files: &apos;%1&apos; (at most a source and a destination)</source>
        <translation>lintaro: preveč datotek: »%1« (največ izvorna in ciljna)</translation>
    </message>
    <message>
        <source>Usage: lintaro [--help | --version] [--] [SOURCE [DESTINATION]]</source>
        <translation>Uporaba: lintaro [--help | --version] [--] [IZVOR [CILJ]]</translation>
    </message>
    <message>
        <source>Opens the MicroDVD subtitle file SOURCE in the source list and the file DESTINATION,
its translation, in the destination list, each in its own code page.

  --help     show this help and exit
  --version  show the version and exit
  --         take every argument after it as a file name
</source>
        <translation>Odpre datoteko s podnapisi MicroDVD IZVOR v izvornem seznamu in datoteko CILJ,
njen prevod, v ciljnem seznamu, vsako v svoji kodni tabeli.

  --help     izpiše to pomoč in konča
  --version  izpiše različico in konča
  --         vse nadaljnje argumente obravnava kot imena datotek
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrditev</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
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
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Ta datoteka ne obstaja.
Ali jo želite ustvariti?</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Črna</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kostanjeva</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelena</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivna</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Mornarsko modra</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Vijolična</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Modrozelena</translation>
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
        <translation>Rdeča</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limetna</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Rumena</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modra</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksija</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Sinja</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bela</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Pisava</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Po meri</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Barva:</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Nastavitev tiskalnika</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Datoteka %1 že obstaja.
Ali jo želite zamenjati?</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Datoteke »%1« ni mogoče odpreti. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <translation>Datoteke »%1« ni mogoče odpreti. To ni navadna datoteka</translation>
    </message>
    <message>
        <source>Read error on file &quot;%1&quot;. %2</source>
        <translation>Napaka pri branju datoteke »%1«. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Datoteke »%1« ni mogoče ustvariti. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>V datoteko »%1« ni mogoče pisati. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It is not a regular file</source>
        <translation>V datoteko »%1« ni mogoče pisati. To ni navadna datoteka</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; (%2) cannot be written in the code page %3</source>
        <translation>Znaka »%1« (%2) ni mogoče zapisati v kodni tabeli %3</translation>
    </message>
    <message>
        <source>The printer did not accept the print job: %1</source>
        <translation>Tiskalnik ni sprejel tiskalnega posla: %1</translation>
    </message>
    <message>
        <source>The print job was stopped by the printer</source>
        <translation>Tiskalnik je ustavil tiskalni posel</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>»%1« ni veljavno celo število</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>»%1« ni veljavno decimalno število</translation>
    </message>
    <message>
        <source>Frame value is not a number</source>
        <translation>Vrednost sličice ni število</translation>
    </message>
    <message>
        <source>Frame value out of range</source>
        <translation>Vrednost sličice je zunaj dovoljenega obsega</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neveljavna operacija s plavajočo vejico</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Deljenje z nič pri računanju s plavajočo vejico</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Prekoračitev obsega pri računanju s plavajočo vejico</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Izbrani tiskalnik ni veljaven</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Privzeti tiskalnik trenutno ni izbran</translation>
    </message>
    <message>
        <source>The print job could not start on %1</source>
        <translation>Tiskalnega posla ni bilo mogoče začeti na tiskalniku %1</translation>
    </message>
    <message>
        <source>The printer could not start page %1</source>
        <translation>Tiskalnik ni mogel začeti %1. strani</translation>
    </message>
    <message>
        <source>The print job could not be finished</source>
        <translation>Tiskalnega posla ni bilo mogoče dokončati</translation>
    </message>
    <message>
        <source>The subtitle list is too large</source>
        <translation>Seznam podnapisov je prevelik</translation>
    </message>
    <message>
        <source>The two sync points are on rows that start at the same frame.</source>
        <translation>Sinhronizacijski točki sta na vrsticah, ki se začneta pri isti sličici.</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It is not a regular file</source>
        <translation>Videa »%1« ni mogoče odpreti. To ni navadna datoteka</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. %2</source>
        <translation>Videa »%1« ni mogoče odpreti. %2</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It is not a video file</source>
        <translation>Videa »%1« ni mogoče odpreti. To ni videodatoteka</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It has no video track</source>
        <translation>Videa »%1« ni mogoče odpreti. Nima video sledi</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It ends before its first frame</source>
        <translation>Videa »%1« ni mogoče odpreti. Konča se pred prvo sličico</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. Its frame rate is unknown</source>
        <translation>Videa »%1« ni mogoče odpreti. Hitrost sličic ni znana</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It did not load within a minute</source>
        <translation>Videa »%1« ni mogoče odpreti. V eni minuti se ni naložil</translation>
    </message>
    <message>
        <source>The video player could not be started</source>
        <translation>Predvajalnika videa ni bilo mogoče zagnati</translation>
    </message>
    <message>
        <source>The file is not a session file.</source>
        <translation>To ni datoteka seje.</translation>
    </message>
    <message>
        <source>The session was written by another version of Lintaro.</source>
        <translation>Sejo je zapisala druga različica programa Lintaro.</translation>
    </message>
</context>
<context>
    <name>RulerMarker</name>
    <message numerus="yes">
        <source>%n points</source>
        <comment>the marker&apos;s value</comment>
        <translation>
            <numerusform>%n točka</numerusform>
            <numerusform>%n točki</numerusform>
            <numerusform>%n točke</numerusform>
            <numerusform>%n točk</numerusform>
        </translation>
    </message>
    <message>
        <source>In points from the left end of the ruler</source>
        <translation>V točkah od levega konca ravnila</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Automatic: %1</source>
        <translation>Samodejno: %1</translation>
    </message>
    <message>
        <source>MicroDVD Subtitle File</source>
        <translation>Podnapisi MicroDVD</translation>
    </message>
    <message>
        <source>Text Documents</source>
        <translation>Besedilni dokumenti</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Vse datoteke</translation>
    </message>
    <message>
        <source>Open MicroDVD Subtitle File</source>
        <translation>Odpri datoteko s podnapisi MicroDVD</translation>
    </message>
    <message>
        <source>This is either not a Subtitle file or corrupted Subtitle file. File cannot be opened. Sorry.

Error occured in line: %1
Line text: %2

Shuld I open the file in Notepad so you will be able to fix, save and reopen it?</source>
        <translation>To ni datoteka s podnapisi ali pa je datoteka s podnapisi poškodovana. Datoteke žal ni mogoče odpreti.

Napaka je v vrstici: %1
Besedilo vrstice: %2

Ali naj datoteko odprem v urejevalniku besedila, da jo boste lahko popravili, shranili in znova odprli?</translation>
    </message>
    <message>
        <source>Save MicroDVD Output</source>
        <translation>Shrani podnapise MicroDVD</translation>
    </message>
    <message>
        <source>Filename does not have default MicroDVD subtitle extension (.sub) or has no extension.
Shuld I add &apos;.sub&apos; as extension to filename (&apos;%1&apos; -&gt; &apos;%1.sub&apos;)?</source>
        <translation>Ime datoteke nima privzete pripone podnapisov MicroDVD (.sub) ali pa je brez pripone.
Ali naj imenu datoteke dodam pripono ».sub« (»%1« -&gt; »%1.sub«)?</translation>
    </message>
    <message>
        <source>There is no Source Subtitle File opened. Shuld I let you open it?</source>
        <translation>Nobena datoteka z izvornimi podnapisi ni odprta. Ali jo želite odpreti?</translation>
    </message>
    <message>
        <source>Lintaro 1.0, the advanced subtitle editor, by Zivozir Ovivarav Iruzo. Have fun with it!</source>
        <translation>Lintaro 1.0, napredni urejevalnik podnapisov, avtor Zivozir Ovivarav Iruzo. Veliko veselja z njim!</translation>
    </message>
    <message>
        <source>Lintaro - Advanced Subtitle Editor</source>
        <translation>Lintaro – napredni urejevalnik podnapisov</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Load from File...</source>
        <translation>&amp;Naloži iz datoteke ...</translation>
    </message>
    <message>
        <source>&amp;Save to File...</source>
        <translation>&amp;Shrani v datoteko ...</translation>
    </message>
    <message>
        <source>&amp;Open Input File in Notepad</source>
        <translation>&amp;Odpri vhodno datoteko v urejevalniku besedila</translation>
    </message>
    <message>
        <source>&amp;Print Subtitles...</source>
        <translation>Na&amp;tisni podnapise ...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Končaj</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Urejanje</translation>
    </message>
    <message>
        <source>&amp;Modify current line</source>
        <translation>&amp;Spremeni trenutno vrstico</translation>
    </message>
    <message>
        <source>&amp;Add current line</source>
        <translation>&amp;Dodaj trenutno vrstico</translation>
    </message>
    <message>
        <source>&amp;Delete current line</source>
        <translation>Iz&amp;briši trenutno vrstico</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Pogled</translation>
    </message>
    <message>
        <source>Set Source/Destination window Font...</source>
        <translation>Pisava seznamov izvornih in ciljnih podnapisov ...</translation>
    </message>
    <message>
        <source>Set Editied Subtitle font...</source>
        <translation>Pisava urejanega podnapisa ...</translation>
    </message>
    <message>
        <source>Tile Source/Destination Subtitle Windows Horizontally</source>
        <translation>Razporedi okni z izvornimi in ciljnimi podnapisi vodoravno</translation>
    </message>
    <message>
        <source>Tile Source/Destination Subtitle Windows Vertically</source>
        <translation>Razporedi okni z izvornimi in ciljnimi podnapisi navpično</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moč</translation>
    </message>
    <message>
        <source>Some &amp;Help...</source>
        <translation>Kratka &amp;pomoč ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programu ...</translation>
    </message>
    <message>
        <source>Character Encoding</source>
        <translation>Kodiranje znakov</translation>
    </message>
    <message>
        <source>Automatic (detected per file)</source>
        <translation>Samodejno (zaznano za vsako datoteko)</translation>
    </message>
    <message>
        <source>Cut selected text to Clippboard</source>
        <translation>Izreži izbrano besedilo v odložišče</translation>
    </message>
    <message>
        <source>Copy selected text to Clippboard</source>
        <translation>Kopiraj izbrano besedilo v odložišče</translation>
    </message>
    <message>
        <source>Paste text from Clippboard</source>
        <translation>Prilepi besedilo iz odložišča</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Razveljavi spremembe</translation>
    </message>
    <message>
        <source>Src/Dest Font</source>
        <translation>Pisava seznamov</translation>
    </message>
    <message>
        <source>Select Source/Destination window Font...</source>
        <translation>Izberi pisavo seznamov izvornih in ciljnih podnapisov ...</translation>
    </message>
    <message>
        <source>Editor Font</source>
        <translation>Pisava urejanja</translation>
    </message>
    <message>
        <source>Select Editbox Font...</source>
        <translation>Izberi pisavo polja za urejanje ...</translation>
    </message>
    <message>
        <source> Source Subtitle:</source>
        <translation>Izvorni podnapisi:</translation>
    </message>
    <message>
        <source>This Subtitles are not editable.</source>
        <translation>Teh podnapisov ni mogoče urejati.</translation>
    </message>
    <message>
        <source>Destination Subtitle:</source>
        <translation>Ciljni podnapisi:</translation>
    </message>
    <message>
        <source>Editable and Saveable Subtitles.</source>
        <translation>Podnapisi, ki jih lahko urejate in shranite.</translation>
    </message>
    <message>
        <source>Framerates:</source>
        <translation>Hitrost sličic:</translation>
    </message>
    <message>
        <source>Source Framerate</source>
        <translation>Izvorna hitrost</translation>
    </message>
    <message>
        <source>Destination Framerate</source>
        <translation>Ciljna hitrost</translation>
    </message>
    <message>
        <source>Displacements:</source>
        <translation>Zamiki:</translation>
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
        <translation>Število je pomnoženo s 100000,
zato tu NI DECIMALK.</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Zamik:</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Množitelj:</translation>
    </message>
    <message>
        <source>Number is multiplied by 100000, so no decimals are used here.
Please read HELP.</source>
        <translation>Število je pomnoženo s 100000, zato tu ni decimalk.
Preberite POMOČ.</translation>
    </message>
    <message>
        <source>Please Choose the correct Source Subtitle Framerate.
Otherwise the Offset set in seconds will not be calculated correctly.</source>
        <translation>Izberite pravilno hitrost sličic izvornih podnapisov.
Sicer zamik v sekundah ne bo pravilno izračunan.</translation>
    </message>
    <message>
        <source>110000 means FASTER playing;
90000 means SLOVER playing.</source>
        <translation>110000 pomeni HITREJŠE predvajanje;
90000 pomeni POČASNEJŠE predvajanje.</translation>
    </message>
    <message>
        <source>A&amp;pply to Dest. -&gt;</source>
        <translation>P&amp;renesi v cilj -&gt;</translation>
    </message>
    <message>
        <source>Apply options: Copy Source through oprions to Destination</source>
        <translation>Uporabi možnosti: izvorne podnapise prek možnosti prepiši v ciljne</translation>
    </message>
    <message>
        <source>&amp;Copy Dest to Src &lt;-</source>
        <translation>&amp;Cilj v izvor &lt;-</translation>
    </message>
    <message>
        <source>Overwrite Source with Destination...</source>
        <translation>Izvorne podnapise nadomesti s ciljnimi ...</translation>
    </message>
    <message>
        <source>Hide &amp;Options</source>
        <translation>Skrij m&amp;ožnosti</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začetek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Add new line at Ruler</source>
        <translation>Prelom ob ravnilu</translation>
    </message>
    <message>
        <source>Move black arrow above Subtitle Text to set Auto line break at ruler...</source>
        <translation>Premaknite črno puščico nad besedilom podnapisa, da nastavite samodejni prelom vrstic ob ravnilu ...</translation>
    </message>
    <message>
        <source>Discard line breaks</source>
        <translation>Zavrzi prelome</translation>
    </message>
    <message>
        <source>Erases pipes as line breaks in subtitle</source>
        <translation>Odstrani navpične črte, ki v podnapisu pomenijo prelom vrstice</translation>
    </message>
    <message>
        <source>Copy text to textbox</source>
        <translation>Kopiraj besedilo</translation>
    </message>
    <message>
        <source>If you are making a translation uncheck this for easyer work - text would not be copyed to edit textbox.</source>
        <translation>Če prevajate, to izklopite, da bo delo lažje – besedilo se ne bo kopiralo v polje za urejanje.</translation>
    </message>
    <message>
        <source>Apply new LB</source>
        <translation>Nov prelom</translation>
    </message>
    <message>
        <source>Apply new line breaks and or ruler to all Subtitles.</source>
        <translation>Uporabi nove prelome vrstic in/ali ravnilo za vse podnapise.</translation>
    </message>
    <message>
        <source>&amp;Srch/Replace</source>
        <translation>&amp;Išči/zamenjaj</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Spremeni</translation>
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
        <translation>Uveljavljanje novih prelomov vrstic ...</translation>
    </message>
    <message>
        <source>Sorry, the search item was not found. Try to move the cursor to the beginning of the Subtitles.</source>
        <translation>Iskanega besedila žal ni bilo mogoče najti. Poskusite premakniti kazalec na začetek podnapisov.</translation>
    </message>
    <message>
        <source>Search item &apos;%1&apos; found in line %2.</source>
        <translation>Iskano besedilo »%1« je najdeno v vrstici %2.</translation>
    </message>
    <message>
        <source>Replace command succesfully replaced &apos;%1&apos; with &apos;%2&apos; in line %3.</source>
        <translation>Ukaz Zamenjaj je v vrstici %3 uspešno zamenjal »%1« z besedilom »%2«.</translation>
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
        <translation>Napaka v hitrosti sličic izvornih podnapisov:
Žal %1 ni veljavna hitrost sličic. Poskusite zamenjati decimalno ločilo (pika (.) namesto vejice (,) ali vejica namesto pike).</translation>
    </message>
    <message>
        <source>Destination Subtitle Framerate Error:
Sorry, %1 is not a valid framerate number. Try to change decimal separator (use dot (.) instead of comma (,) or comma instead of dot).</source>
        <translation>Napaka v hitrosti sličic ciljnih podnapisov:
Žal %1 ni veljavna hitrost sličic. Poskusite zamenjati decimalno ločilo (pika (.) namesto vejice (,) ali vejica namesto pike).</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite Destination Subtitles?</source>
        <translation>Ali res želite prepisati ciljne podnapise?</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite Source subtitles with Destination Subtitles? This will clear and replace only Source subtitles textbox and will not affect to Source file.</source>
        <translation>Ali res želite izvorne podnapise prepisati s ciljnimi? To izprazni in nadomesti le seznam izvornih podnapisov, izvorne datoteke pa ne spremeni.</translation>
    </message>
    <message>
        <source>Subtitles Applyed back in %1 seconds.</source>
        <translation>Podnapisi so preneseni nazaj (čas: %1).</translation>
    </message>
    <message>
        <source>Show &amp;Options</source>
        <translation>Prikaži m&amp;ožnosti</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Črkovanje</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brez</translation>
    </message>
    <message>
        <source>No dictionaries are installed</source>
        <translation>Nameščen ni noben slovar</translation>
    </message>
    <message>
        <source>Find &amp;Next Misspelling</source>
        <translation>Poišči naslednjo &amp;napačno črkovano besedo</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Prezri vse</translation>
    </message>
    <message>
        <source>Looking for misspellings...</source>
        <translation>Iskanje napačno črkovanih besed ...</translation>
    </message>
    <message>
        <source>No more misspellings to the end of the Subtitles.</source>
        <translation>Do konca podnapisov ni več napačno črkovanih besed.</translation>
    </message>
    <message>
        <source>Misspelt word &apos;%1&apos; in line %2.</source>
        <translation>Napačno črkovana beseda »%1« v vrstici %2.</translation>
    </message>
    <message>
        <source>Open Destination Subtitle File</source>
        <translation>Odpri ciljno datoteko s podnapisi</translation>
    </message>
    <message>
        <source>Load &amp;Destination from File...</source>
        <translation>Naloži &amp;ciljne podnapise iz datoteke ...</translation>
    </message>
    <message>
        <source>Move the Ruler &amp;Marker</source>
        <translation>Premakni oznako &amp;ravnila</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Desni rob</translation>
    </message>
    <message>
        <source>No destination row is selected.</source>
        <translation>Nobena ciljna vrstica ni izbrana.</translation>
    </message>
    <message>
        <source>Destination row %1: %2, %3, %4</source>
        <translation>Ciljna vrstica %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Added as destination row %1.</source>
        <translation>Dodano kot ciljna vrstica %1.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodajanje</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Brisanje</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Sprememba</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Razveljavi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Uveljavi</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Razveljavi: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Uveljavi: %1</translation>
    </message>
    <message>
        <source>Undone: %1 (line %2).</source>
        <translation>Razveljavljeno: %1 (vrstica %2).</translation>
    </message>
    <message>
        <source>Redone: %1 (line %2).</source>
        <translation>Uveljavljeno: %1 (vrstica %2).</translation>
    </message>
    <message numerus="yes">
        <source>Undone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Razveljavljeno: %1 (%2 vrstica).</numerusform>
            <numerusform>Razveljavljeno: %1 (%2 vrstici).</numerusform>
            <numerusform>Razveljavljeno: %1 (%2 vrstice).</numerusform>
            <numerusform>Razveljavljeno: %1 (%2 vrstic).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Uveljavljeno: %1 (%2 vrstica).</numerusform>
            <numerusform>Uveljavljeno: %1 (%2 vrstici).</numerusform>
            <numerusform>Uveljavljeno: %1 (%2 vrstice).</numerusform>
            <numerusform>Uveljavljeno: %1 (%2 vrstic).</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Zamenjava vseh</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamenjava</translation>
    </message>
    <message>
        <source>Apply to Dest.</source>
        <translation>Prenos v cilj</translation>
    </message>
    <message>
        <source>Copy Dest to Src</source>
        <translation>Prenos cilja v izvor</translation>
    </message>
    <message>
        <source>Load Destination</source>
        <translation>Nalaganje cilja</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Destination Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>Ciljna datoteka s podnapisi %1 je uspešno naložena (%n vrstica, čas: %2).</numerusform>
            <numerusform>Ciljna datoteka s podnapisi %1 je uspešno naložena (%n vrstici, čas: %2).</numerusform>
            <numerusform>Ciljna datoteka s podnapisi %1 je uspešno naložena (%n vrstice, čas: %2).</numerusform>
            <numerusform>Ciljna datoteka s podnapisi %1 je uspešno naložena (%n vrstic, čas: %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>Datoteka s podnapisi %1 je uspešno naložena (%n vrstica, čas: %2).</numerusform>
            <numerusform>Datoteka s podnapisi %1 je uspešno naložena (%n vrstici, čas: %2).</numerusform>
            <numerusform>Datoteka s podnapisi %1 je uspešno naložena (%n vrstice, čas: %2).</numerusform>
            <numerusform>Datoteka s podnapisi %1 je uspešno naložena (%n vrstic, čas: %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were successfully saved to file: %1.</source>
        <translation>
            <numerusform>V datoteko %1 je uspešno shranjena %n vrstica.</numerusform>
            <numerusform>V datoteko %1 sta uspešno shranjeni %n vrstici.</numerusform>
            <numerusform>V datoteko %1 so uspešno shranjene %n vrstice.</numerusform>
            <numerusform>V datoteko %1 je uspešno shranjenih %n vrstic.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n replacements has been made.</source>
        <translation>
            <numerusform>Opravljena je %n zamenjava.</numerusform>
            <numerusform>Opravljeni sta %n zamenjavi.</numerusform>
            <numerusform>Opravljene so %n zamenjave.</numerusform>
            <numerusform>Opravljenih je %n zamenjav.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace All command made %n replacements.</source>
        <translation>
            <numerusform>Ukaz Zamenjaj vse je opravil %n zamenjavo.</numerusform>
            <numerusform>Ukaz Zamenjaj vse je opravil %n zamenjavi.</numerusform>
            <numerusform>Ukaz Zamenjaj vse je opravil %n zamenjave.</numerusform>
            <numerusform>Ukaz Zamenjaj vse je opravil %n zamenjav.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of output was successfully generated in %1 seconds.</source>
        <translation>
            <numerusform>Ciljni podnapisi so uspešno ustvarjeni (%n vrstica, čas: %1).</numerusform>
            <numerusform>Ciljni podnapisi so uspešno ustvarjeni (%n vrstici, čas: %1).</numerusform>
            <numerusform>Ciljni podnapisi so uspešno ustvarjeni (%n vrstice, čas: %1).</numerusform>
            <numerusform>Ciljni podnapisi so uspešno ustvarjeni (%n vrstic, čas: %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Text</source>
        <comment>the caption before the ruler, 24 pixels wide</comment>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Deleted destination row %1.</source>
        <translation>Ciljna vrstica %1 je izbrisana.</translation>
    </message>
    <message>
        <source>The edit fields still hold the deleted row.</source>
        <translation>Polja za urejanje še vedno vsebujejo izbrisano vrstico.</translation>
    </message>
    <message>
        <source>Selected, not loaded: destination row %1: %2, %3, %4</source>
        <translation>Izbrana, ne naložena: ciljna vrstica %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Nothing to modify: no destination row is selected.</source>
        <translation>Ni česa spremeniti: nobena ciljna vrstica ni izbrana.</translation>
    </message>
    <message>
        <source>Nothing to modify: the Start field is empty.</source>
        <translation>Ni česa spremeniti: polje Začetek je prazno.</translation>
    </message>
    <message>
        <source>Nothing to modify: the text is empty.</source>
        <translation>Ni česa spremeniti: besedilo je prazno.</translation>
    </message>
    <message>
        <source>Modified destination row %1.</source>
        <translation>Ciljna vrstica %1 je spremenjena.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Nalaganje</translation>
    </message>
    <message>
        <source>Source Character Encoding</source>
        <translation>Kodiranje znakov izvornih podnapisov</translation>
    </message>
    <message>
        <source>Modify is not available now: choose a destination row first.</source>
        <translation>Ukaz Spremeni trenutno ni na voljo: najprej izberite ciljno vrstico.</translation>
    </message>
    <message>
        <source>Delete is not available now: choose a destination row first.</source>
        <translation>Ukaz Izbriši trenutno ni na voljo: najprej izberite ciljno vrstico.</translation>
    </message>
    <message>
        <source>Add is not available now.</source>
        <translation>Ukaz Dodaj trenutno ni na voljo.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Ni česa razveljaviti.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Ni česa uveljaviti.</translation>
    </message>
    <message>
        <source>Apply new LB was stopped: the destination list is as it was.</source>
        <translation>Ukaz Nov prelom je bil ustavljen: ciljni seznam je ostal nespremenjen.</translation>
    </message>
    <message>
        <source>Options shown.</source>
        <translation>Možnosti so prikazane.</translation>
    </message>
    <message>
        <source>Options hidden.</source>
        <translation>Možnosti so skrite.</translation>
    </message>
    <message>
        <source>Video Files (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts *.wmv *.ogv)</source>
        <translation>Videodatoteke  (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts *.wmv *.ogv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>V&amp;ideo</source>
        <translation>&amp;Video</translation>
    </message>
    <message>
        <source>&amp;Open Video...</source>
        <translation>&amp;Odpri video ...</translation>
    </message>
    <message>
        <source>&amp;Close Video</source>
        <translation>&amp;Zapri video</translation>
    </message>
    <message>
        <source>&amp;Play/Pause</source>
        <translation>&amp;Predvajaj/premor</translation>
    </message>
    <message>
        <source>&amp;Next Frame</source>
        <translation>&amp;Naslednja sličica</translation>
    </message>
    <message>
        <source>P&amp;revious Frame</source>
        <translation>P&amp;rejšnja sličica</translation>
    </message>
    <message>
        <source>Set &amp;Start to Current Frame</source>
        <translation>Nastavi z&amp;ačetek na trenutno sličico</translation>
    </message>
    <message>
        <source>Set &amp;End to Current Frame</source>
        <translation>Nastavi &amp;konec na trenutno sličico</translation>
    </message>
    <message>
        <source>Sync Point &amp;1 Here</source>
        <translation>Sinhronizacijska točka &amp;1 tukaj</translation>
    </message>
    <message>
        <source>Sync Point &amp;2 Here</source>
        <translation>Sinhronizacijska točka &amp;2 tukaj</translation>
    </message>
    <message>
        <source>S&amp;ynchronise Destination by Sync Points</source>
        <translation>&amp;Sinhroniziraj ciljne podnapise po sinhronizacijskih točkah</translation>
    </message>
    <message>
        <source>Use the Video&apos;s &amp;Frame Rate</source>
        <translation>Uporabi &amp;hitrost sličic videa</translation>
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
        <translation>Sličica in čas videa</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Odpri video</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Sličica %1</translation>
    </message>
    <message>
        <source>Sync point %1: destination frame %2 is video frame %3.</source>
        <translation>Sinhronizacijska točka %1: ciljna sličica %2 je sličica videa %3.</translation>
    </message>
    <message>
        <source>Synchronise</source>
        <translation>Sinhronizacija</translation>
    </message>
    <message>
        <source>Frame %1, %2, %3 fps</source>
        <translation>Sličica %1, %2, %3 sl./s</translation>
    </message>
    <message>
        <source>The frame rate varies: frame numbers are approximate.</source>
        <translation>Hitrost sličic se spreminja: številke sličic so približne.</translation>
    </message>
    <message numerus="yes">
        <source>Unsaved changes restored: %n destination rows.</source>
        <translation>
            <numerusform>Neshranjene spremembe so obnovljene: %n ciljna vrstica.</numerusform>
            <numerusform>Neshranjene spremembe so obnovljene: %n ciljni vrstici.</numerusform>
            <numerusform>Neshranjene spremembe so obnovljene: %n ciljne vrstice.</numerusform>
            <numerusform>Neshranjene spremembe so obnovljene: %n ciljnih vrstic.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved changes are not protected: %1</source>
        <translation>Neshranjene spremembe niso zaščitene: %1</translation>
    </message>
    <message>
        <source>The session kept in %1 cannot be read: %2
It is left in place.</source>
        <translation>Seje, shranjene v mapi %1, ni mogoče prebrati: %2
Ostane na svojem mestu.</translation>
    </message>
    <message>
        <source>(no file)</source>
        <translation>(brez datoteke)</translation>
    </message>
    <message numerus="yes">
        <source>Lintaro found changes that were not saved:

%1
%n destination rows, last changed %2

Restore them? No discards them, Cancel keeps them for a later start.</source>
        <translation>
            <numerusform>Lintaro je našel spremembe, ki niso bile shranjene:

%1
%n ciljna vrstica, zadnja sprememba: %2

Ali jih želite obnoviti? »Ne« jih zavrže, »Prekliči« jih ohrani za poznejši zagon.</numerusform>
            <numerusform>Lintaro je našel spremembe, ki niso bile shranjene:

%1
%n ciljni vrstici, zadnja sprememba: %2

Ali jih želite obnoviti? »Ne« jih zavrže, »Prekliči« jih ohrani za poznejši zagon.</numerusform>
            <numerusform>Lintaro je našel spremembe, ki niso bile shranjene:

%1
%n ciljne vrstice, zadnja sprememba: %2

Ali jih želite obnoviti? »Ne« jih zavrže, »Prekliči« jih ohrani za poznejši zagon.</numerusform>
            <numerusform>Lintaro je našel spremembe, ki niso bile shranjene:

%1
%n ciljnih vrstic, zadnja sprememba: %2

Ali jih želite obnoviti? »Ne« jih zavrže, »Prekliči« jih ohrani za poznejši zagon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows re-timed: factor %1, offset %2 frames.</source>
        <extracomment>%n is the number of rows whose frames changed, %1 the factor, %2 the offset in frames.</extracomment>
        <translation>
            <numerusform>Novi časi za %n vrstico (faktor %1, zamik v sličicah: %2).</numerusform>
            <numerusform>Novi časi za %n vrstici (faktor %1, zamik v sličicah: %2).</numerusform>
            <numerusform>Novi časi za %n vrstice (faktor %1, zamik v sličicah: %2).</numerusform>
            <numerusform>Novi časi za %n vrstic (faktor %1, zamik v sličicah: %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>zaklepa ni mogoče pridobiti</translation>
    </message>
</context>
<context>
    <name>lintaro::FindReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Zamenjava</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Najdi:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Za&amp;menjaj z:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Najdi na&amp;slednje</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Zamenjaj</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Zamenjaj &amp;vse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Samo &amp;cele besede</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Razlikuj velike in male črke</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Smer</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Gor</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Dol</translation>
    </message>
</context>
<context>
    <name>lintaro::FlatTreeView</name>
    <message>
        <source>No row selected</source>
        <translation>Nobena vrstica ni izbrana</translation>
    </message>
    <message>
        <source>Row %1 selected: %2</source>
        <translation>Izbrana vrstica %1: %2</translation>
    </message>
</context>
<context>
    <name>lintaro::SpellChecker</name>
    <message>
        <source>Cannot read the dictionary file &apos;%1&apos;: %2</source>
        <translation>Datoteke slovarja »%1« ni mogoče prebrati: %2</translation>
    </message>
    <message>
        <source>The dictionary &apos;%1&apos; is in an encoding this system does not know: %2</source>
        <translation>Slovar »%1« je v kodiranju, ki ga ta sistem ne pozna: %2</translation>
    </message>
    <message>
        <source>There is no dictionary for &apos;%1&apos;</source>
        <translation>Za »%1« ni slovarja</translation>
    </message>
</context>
<context>
    <name>lintaro::SubtitleModel</name>
    <message>
        <source>Start</source>
        <translation>Začetek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Besedilo</translation>
    </message>
</context>
<context>
    <name>lintaro::TPrintForm</name>
    <message>
        <source>Print Subtitles...</source>
        <translation>Tiskanje podnapisov</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Natisni:</translation>
    </message>
    <message>
        <source>Source Subtitles</source>
        <translation>Izvorni podnapisi</translation>
    </message>
    <message>
        <source>Destination Subtitles</source>
        <translation>Ciljni podnapisi</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Prikaži:</translation>
    </message>
    <message>
        <source>Start/End Frame</source>
        <translation>Začetek/konec</translation>
    </message>
    <message>
        <source>Subtitle Text</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>&amp;Setup printer...</source>
        <translation>&amp;Tiskalnik ...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Natisni</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zapri</translation>
    </message>
    <message>
        <source>(Use CTRL+TAB for TAB)</source>
        <translation>(Tabulator: CTRL+TAB)</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Tiskanje ...</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>Tiskanje %1. strani ...</translation>
    </message>
    <message>
        <source>Listing to print</source>
        <translation>Besedilo za tiskanje</translation>
    </message>
</context>
<context>
    <name>lintaro::Taboutform</name>
    <message>
        <source>Lintaro 1.0 (16 December 2026) by Zivozir Ovivarav Iruzo</source>
        <translation>Lintaro 1.0 (16. december 2026), avtor Zivozir Ovivarav Iruzo</translation>
    </message>
    <message>
        <source>Lintaro 1.0, released on 16 December 2026.</source>
        <translation>Lintaro 1.0, izdan 16. decembra 2026.</translation>
    </message>
    <message>
        <source>Lintaro is freeware. You may use it at home and at work, for as long as you like and without paying anything. You may also give it to others and put it on web sites, disks and magazine CDs, as long as it stays free, whole and unchanged, with this text included. You may not sell it or charge money for it.</source>
        <translation>Lintaro je brezplačen program. Uporabljate ga lahko doma in v službi, kolikor dolgo želite, ne da bi kar koli plačali. Lahko ga tudi podarite drugim in ga objavite na spletnih straneh, diskih in zgoščenkah revij, če ostane brezplačen, cel in nespremenjen, skupaj s tem besedilom. Ne smete ga prodajati ali zanj zaračunavati.</translation>
    </message>
    <message>
        <source>The program comes as it is, with no warranty of any kind. The author is not responsible for any damage or loss that its use may cause.</source>
        <translation>Program je na voljo takšen, kakršen je, brez kakršnega koli jamstva. Avtor ne odgovarja za škodo ali izgubo, ki bi jo lahko povzročila njegova uporaba.</translation>
    </message>
    <message>
        <source>Comments, ideas and bug reports are very welcome: please write them in an e-mail. Knowing what you use Lintaro for helps to make the next version better.</source>
        <translation>Pripombe, zamisli in poročila o napakah so zelo dobrodošli: pošljite jih po e-pošti. Če vem, za kaj uporabljate Lintaro, lahko naslednjo različico naredim boljšo.</translation>
    </message>
    <message>
        <source>How to reach the author:
Zivozir Ovivarav Iruzo
E-mail: zivozir.iruzo@example.org</source>
        <translation>Stik z avtorjem:
Zivozir Ovivarav Iruzo
E-pošta: zivozir.iruzo@example.org</translation>
    </message>
    <message>
        <source>About Zivozir Ovivarav Iruzo</source>
        <translation>O avtorju Zivozirju Ovivaravu Iruzu</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zapri</translation>
    </message>
    <message>
        <source>Lintaro banner</source>
        <translation>Pasica Lintaro</translation>
    </message>
</context>
<context>
    <name>lintaro::Thelpform</name>
    <message>
        <source>(This is only a short help. If you would like to write a fuller help file for Lintaro, you are most welcome: please send it to the author.)</source>
        <translation>(To je le kratka pomoč. Če bi želeli za Lintaro napisati obširnejšo pomoč, ste zelo dobrodošli: pošljite jo avtorju.)</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>Splošna pomoč</translation>
    </message>
    <message>
        <source>How to start?</source>
        <translation>Kako začeti?</translation>
    </message>
    <message>
        <source>Open a subtitle file with the open button of the tool bar or with &apos;Load from File&apos; in the File menu.</source>
        <translation>Datoteko s podnapisi odprite z gumbom za odpiranje v orodni vrstici ali z ukazom »Naloži iz datoteke« v meniju Datoteka.</translation>
    </message>
    <message>
        <source>If the subtitles are out of step with the film, choose the source and destination framerates, the offset and the multiplier as needed, and press &apos;Apply to Dest. -&gt;&apos;.</source>
        <translation>Če podnapisi niso usklajeni s filmom, po potrebi izberite izvorno in ciljno hitrost sličic, zamik in množitelj ter pritisnite »Prenesi v cilj -&gt;«.</translation>
    </message>
    <message>
        <source>If you only want to translate, leave those settings alone and press &apos;Apply to Dest. -&gt;&apos;: the source subtitles are copied into the destination list, ready to be edited. When the options are in the way, put them away with &apos;Hide Options&apos;, and work as the Quick Translation tips below describe.</source>
        <translation>Če želite le prevajati, teh nastavitev ne spreminjajte in pritisnite »Prenesi v cilj -&gt;«: izvorni podnapisi se prekopirajo v ciljni seznam, pripravljeni za urejanje. Če so vam možnosti napoti, jih skrijte z gumbom »Skrij možnosti« in delajte, kot opisujejo spodnji nasveti za hitro prevajanje.</translation>
    </message>
    <message>
        <source>When you are finished, save the result with the save button of the tool bar or with &apos;Save to File&apos; in the File menu.</source>
        <translation>Ko končate, rezultat shranite z gumbom za shranjevanje v orodni vrstici ali z ukazom »Shrani v datoteko« v meniju Datoteka.</translation>
    </message>
    <message>
        <source>Useful Hint:</source>
        <translation>Koristen nasvet:</translation>
    </message>
    <message>
        <source>Not sure what a control is for? Rest the mouse pointer on it for a second, and a yellow hint box appears that describes it.</source>
        <translation>Ne veste, čemu je namenjen kakšen gumb ali polje? Za sekundo pridržite kazalec miške nad njim in pojavil se bo rumen namig, ki ga opiše.</translation>
    </message>
    <message>
        <source>Help For Quick Work</source>
        <translation>Pomoč za hitro delo</translation>
    </message>
    <message>
        <source>While you are editing a line, three keys save a lot of clicking:</source>
        <translation>Med urejanjem vrstice vam trije ukazi s tipkovnico prihranijo veliko klikanja:</translation>
    </message>
    <message>
        <source>Shift+Insert - quick Modify: stores the current line and jumps to the next one.</source>
        <translation>Shift+Insert – hitro spreminjanje: shrani trenutno vrstico in skoči na naslednjo.</translation>
    </message>
    <message>
        <source>Ctrl+Insert - quick Add.</source>
        <translation>Ctrl+Insert – hitro dodajanje.</translation>
    </message>
    <message>
        <source>Ctrl+Delete - quick Delete.</source>
        <translation>Ctrl+Delete – hitro brisanje.</translation>
    </message>
    <message>
        <source>Quick Translation or General Editing Tips:</source>
        <translation>Nasveti za hitro prevajanje ali splošno urejanje:</translation>
    </message>
    <message>
        <source>Uncheck &apos;Copy text to textbox&apos;. Go to the line where your translation starts, type the translation and press Shift+Insert: the line is stored and the next line is ready for you. Go on the same way to the end.</source>
        <translation>Izklopite »Kopiraj besedilo«. Pojdite na vrstico, kjer se začne vaš prevod, vnesite prevod in pritisnite Shift+Insert: vrstica se shrani in naslednja je pripravljena za vas. Enako nadaljujte do konca.</translation>
    </message>
    <message>
        <source>Displacements fixing</source>
        <translation>Popravljanje zamikov</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Zamik</translation>
    </message>
    <message>
        <source>The number of frames added to every start frame and every end frame; a negative number subtracts them. Use it when all subtitles come too early or too late by the same amount. The default is 0.</source>
        <translation>Število sličic, ki se prišteje vsaki začetni in vsaki končni sličici; negativno število jih odšteje. Uporabite ga, kadar so vsi podnapisi za enako vrednost prezgodnji ali prepozni. Privzeta vrednost je 0.</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Množitelj</translation>
    </message>
    <message>
        <source>The factor every start frame and every end frame is multiplied by. Use it when the subtitles drift further out of step the longer the film runs.</source>
        <translation>Faktor, s katerim se pomnoži vsaka začetna in vsaka končna sličica. Uporabite ga, kadar se podnapisi s filmom čedalje bolj razhajajo, dlje ko film teče.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>POZOR</translation>
    </message>
    <message>
        <source>The multiplier is given in units of 1/100000 and without a decimal point, so that different decimal separators cause no trouble: 150000 means 1.5, and the default 100000 leaves the frames as they are. If the subtitles come later and later as the film goes on, try a value a little below 100000.</source>
        <translation>Množitelj je podan v enotah 1/100000 in brez decimalnega ločila, da različna decimalna ločila ne povzročajo težav: 150000 pomeni 1,5, privzeta vrednost 100000 pa sličic ne spremeni. Če podnapisi s potekom filma zamujajo vse bolj, poskusite z vrednostjo malo pod 100000.</translation>
    </message>
    <message>
        <source>Useful Hint</source>
        <translation>Koristen nasvet</translation>
    </message>
    <message>
        <source>Offset and multiplier can be used together. First move the first subtitle into place with the offset and check the ones after it. If they drift away, adjust the multiplier until they match all the way to the end of the film.</source>
        <translation>Zamik in množitelj lahko uporabite skupaj. Najprej z zamikom postavite prvi podnapis na pravo mesto in preverite naslednje. Če se razhajajo, prilagajajte množitelj, dokler se ne ujemajo vse do konca filma.</translation>
    </message>
    <message>
        <source>Offset and Multiply Help</source>
        <translation>Pomoč za zamik in množitelj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zapri</translation>
    </message>
    <message>
        <source>A screen reader may keep the Insert key for itself. The same commands have second keys: Ctrl+Return - quick Modify, Ctrl+Shift+Return - quick Add, Ctrl+Shift+Delete - quick Delete.</source>
        <translation>Bralnik zaslona lahko tipko Insert zadrži zase. Isti ukazi imajo druge tipke: Ctrl+Return – hitro spreminjanje, Ctrl+Shift+Return – hitro dodajanje, Ctrl+Shift+Delete – hitro brisanje.</translation>
    </message>
    <message>
        <source>View &gt; Move the Ruler Marker gives the ruler&apos;s marker to the keyboard while &apos;Add new line at Ruler&apos; is checked: the Left and Right arrows move it (with Shift by 10), Home and End to either end; Escape or Enter goes back.</source>
        <translation>Pogled &gt; Premakni oznako ravnila preda oznako ravnila tipkovnici, ko je izbrano »Prelom ob ravnilu«: puščici levo in desno jo premikata (s Shift po 10), Home in End jo postavita na začetek oz. konec; Escape ali Enter konča premikanje.</translation>
    </message>
    <message>
        <source>They have second keys too (see Keys below).</source>
        <translation>Imajo tudi druge tipke (glejte razdelek Tipke spodaj).</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Razveljavljanje in uveljavljanje</translation>
    </message>
    <message>
        <source>Edit &gt; Undo (Ctrl+Z) takes back what the last command did to the lists, one step per command: Modify, Add, Delete, Replace, Replace All, Apply new LB, Apply to Dest., Copy Dest to Src and Load Destination. Edit &gt; Redo (Ctrl+Y or Ctrl+Shift+Z) does it again. The menu names the step, the destination list selects the first row it changed, and the status bar says what was undone.</source>
        <translation>Urejanje &gt; Razveljavi (Ctrl+Z) prekliče, kar je zadnji ukaz naredil s seznamoma, po en korak za vsak ukaz: Spremeni, Dodaj, Izbriši, Zamenjaj, Zamenjaj vse, Nov prelom, Prenesi v cilj, Cilj v izvor in Naloži ciljne podnapise iz datoteke. Urejanje &gt; Uveljavi (Ctrl+Y ali Ctrl+Shift+Z) korak znova izvede. Meni navede ime koraka, ciljni seznam izbere prvo vrstico, ki jo je korak spremenil, vrstica stanja pa pove, kaj je bilo razveljavljeno.</translation>
    </message>
    <message>
        <source>In the edit fields and the text box the keys first undo your own typing there, then the steps of the lists.</source>
        <translation>V poljih za urejanje in v polju z besedilom te tipke najprej razveljavijo vaše tipkanje v njih, šele nato korake seznamov.</translation>
    </message>
    <message>
        <source>Load Destination</source>
        <translation>Nalaganje ciljnih podnapisov</translation>
    </message>
    <message>
        <source>To go on with a translation saved earlier, load the original with &apos;Load from File&apos;, then the translation with &apos;Load Destination from File&apos; in the File menu. Only the destination list changes: the source list, the options and the re-timing stay as they are, and each list shows its own file in its own code page. &apos;Save to File&apos; then offers the translation&apos;s own file.</source>
        <translation>Če želite nadaljevati prevod, ki ste ga shranili prej, naložite izvirnik z ukazom »Naloži iz datoteke«, nato pa prevod z ukazom »Naloži ciljne podnapise iz datoteke« v meniju Datoteka. Spremeni se le ciljni seznam: izvorni seznam, možnosti in časovni popravki ostanejo, kakršni so, vsak seznam pa prikaže svojo datoteko v svoji kodni tabeli. »Shrani v datoteko« nato ponudi datoteko prevoda.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tipke</translation>
    </message>
    <message>
        <source>From anywhere in the main window, Ctrl+T takes the keyboard to the subtitle text box and Ctrl+L to the destination list.</source>
        <translation>Kjer koli v glavnem oknu Ctrl+T premakne žarišče tipkovnice v polje z besedilom podnapisa, Ctrl+L pa na ciljni seznam.</translation>
    </message>
    <message>
        <source>Video &gt; Open Video shows a film beside the lists, at the selected destination row&apos;s start frame, with the destination&apos;s text over it. These keys work wherever the focus is: F5 - play or pause, F8 - previous frame, F9 - next frame, F6 - set Start to the frame shown, Shift+F6 - set End to it, Ctrl+1 and Ctrl+2 - sync points 1 and 2 (the selected row&apos;s start is to be the frame shown); Video &gt; Synchronise Destination by Sync Points then re-times the whole destination list.</source>
        <translation>Video &gt; Odpri video prikaže film ob seznamih, pri začetni sličici izbrane ciljne vrstice, z besedilom ciljnih podnapisov čez sliko. Te tipke delujejo ne glede na to, kje je žarišče: F5 – predvajanje ali premor, F8 – prejšnja sličica, F9 – naslednja sličica, F6 – Začetek nastavi na prikazano sličico, Shift+F6 – Konec nastavi nanjo, Ctrl+1 in Ctrl+2 – sinhronizacijski točki 1 in 2 (začetek izbrane vrstice naj bo prikazana sličica); Video &gt; Sinhroniziraj ciljne podnapise po sinhronizacijskih točkah nato na novo preračuna čase celotnega ciljnega seznama.</translation>
    </message>
</context>
<context>
    <name>lintaro::UpDown</name>
    <message>
        <source>Increase</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Povečaj: %1</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Zmanjšaj</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Zmanjšaj: %1</translation>
    </message>
</context>
</TS>
