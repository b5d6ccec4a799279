<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CommandLine</name>
    <message>
        <source>lintaro: unknown option &apos;%1&apos;</source>
        <translation>lintaro: nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>lintaro: too many files: &apos;%1&apos; (at most a source and a destination)</source>
        <translation>lintaro: zbyt wiele plików: „%1” (najwyżej plik źródłowy i docelowy)</translation>
    </message>
    <message>
        <source>Usage: lintaro [--help | --version] [--] [SOURCE [DESTINATION]]</source>
        <translation>Użycie: lintaro [--help | --version] [--] [ŹRÓDŁO [CEL]]</translation>
    </message>
    <message>
        <source>Opens the MicroDVD subtitle file SOURCE in the source list and the file DESTINATION,
its translation, in the destination list, each in its own code page.

  --help     show this help and exit
  --version  show the version and exit
  --         take every argument after it as a file name
</source>
        <translation>Otwiera plik napisów MicroDVD ŹRÓDŁO na liście źródłowej, a plik CEL,
jego tłumaczenie, na liście docelowej, każdy we własnej stronie kodowej.

  --help     wyświetla tę pomoc i kończy działanie
  --version  wyświetla wersję i kończy działanie
  --         każdy następny argument jest nazwą pliku
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Ten plik nie istnieje.
Czy chcesz go utworzyć?</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Kolor:</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Ustawienia drukarki</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Plik %1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <translation>Nie można otworzyć pliku „%1”. To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Read error on file &quot;%1&quot;. %2</source>
        <translation>Błąd odczytu pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It is not a regular file</source>
        <translation>Nie można zapisać pliku „%1”. To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; (%2) cannot be written in the code page %3</source>
        <translation>Znaku „%1” (%2) nie można zapisać w stronie kodowej %3</translation>
    </message>
    <message>
        <source>The printer did not accept the print job: %1</source>
        <translation>Drukarka nie przyjęła zadania drukowania: %1</translation>
    </message>
    <message>
        <source>The print job was stopped by the printer</source>
        <translation>Drukarka zatrzymała zadanie drukowania</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1” nie jest prawidłową liczbą zmiennoprzecinkową</translation>
    </message>
    <message>
        <source>Frame value is not a number</source>
        <translation>Wartość klatki nie jest liczbą</translation>
    </message>
    <message>
        <source>Frame value out of range</source>
        <translation>Wartość klatki jest poza dozwolonym zakresem</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nieprawidłowa operacja zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dzielenie przez zero w obliczeniach zmiennoprzecinkowych</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Przepełnienie w obliczeniach zmiennoprzecinkowych</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Wybrana drukarka jest nieprawidłowa</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Obecnie nie wybrano drukarki domyślnej</translation>
    </message>
    <message>
        <source>The print job could not start on %1</source>
        <translation>Nie można rozpocząć zadania drukowania na drukarce %1</translation>
    </message>
    <message>
        <source>The printer could not start page %1</source>
        <translation>Drukarka nie mogła rozpocząć drukowania strony %1</translation>
    </message>
    <message>
        <source>The print job could not be finished</source>
        <translation>Nie można zakończyć zadania drukowania</translation>
    </message>
    <message>
        <source>The subtitle list is too large</source>
        <translation>Lista napisów jest zbyt duża</translation>
    </message>
    <message>
        <source>The two sync points are on rows that start at the same frame.</source>
        <translation>Oba punkty synchronizacji leżą w wierszach, które zaczynają się w tej samej klatce.</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It is not a regular file</source>
        <translation>Nie można otworzyć wideo „%1”. To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć wideo „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It is not a video file</source>
        <translation>Nie można otworzyć wideo „%1”. To nie jest plik wideo</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It has no video track</source>
        <translation>Nie można otworzyć wideo „%1”. Nie ma ścieżki wideo</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It ends before its first frame</source>
        <translation>Nie można otworzyć wideo „%1”. Kończy się przed pierwszą klatką</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. Its frame rate is unknown</source>
        <translation>Nie można otworzyć wideo „%1”. Liczba klatek na sekundę jest nieznana</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It did not load within a minute</source>
        <translation>Nie można otworzyć wideo „%1”. Nie zostało wczytane w ciągu minuty</translation>
    </message>
    <message>
        <source>The video player could not be started</source>
        <translation>Nie można uruchomić odtwarzacza wideo</translation>
    </message>
    <message>
        <source>The file is not a session file.</source>
        <translation>To nie jest plik sesji.</translation>
    </message>
    <message>
        <source>The session was written by another version of Lintaro.</source>
        <translation>Sesję zapisała inna wersja programu Lintaro.</translation>
    </message>
</context>
<context>
    <name>RulerMarker</name>
    <message numerus="yes">
        <source>%n points</source>
        <comment>the marker&apos;s value</comment>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>In points from the left end of the ruler</source>
        <translation>W punktach od lewego końca linijki</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Automatic: %1</source>
        <translation>Automatycznie: %1</translation>
    </message>
    <message>
        <source>MicroDVD Subtitle File</source>
        <translation>Pliki napisów MicroDVD</translation>
    </message>
    <message>
        <source>Text Documents</source>
        <translation>Dokumenty tekstowe</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Open MicroDVD Subtitle File</source>
        <translation>Otwórz plik napisów MicroDVD</translation>
    </message>
    <message>
        <source>This is either not a Subtitle file or corrupted Subtitle file. File cannot be opened. Sorry.

Error occured in line: %1
Line text: %2

Shuld I open the file in Notepad so you will be able to fix, save and reopen it?</source>
        <translation>To nie jest plik napisów albo plik napisów jest uszkodzony. Niestety nie można go otworzyć.

Błąd w wierszu: %1
Tekst wiersza: %2

Czy otworzyć plik w edytorze tekstu, aby można go było poprawić, zapisać i ponownie otworzyć?</translation>
    </message>
    <message>
        <source>Save MicroDVD Output</source>
        <translation>Zapisz napisy MicroDVD</translation>
    </message>
    <message>
        <source>Filename does not have default MicroDVD subtitle extension (.sub) or has no extension.
Shuld I add &apos;.sub&apos; as extension to filename (&apos;%1&apos; -&gt; &apos;%1.sub&apos;)?</source>
        <translation>Nazwa pliku nie ma domyślnego rozszerzenia napisów MicroDVD (.sub) albo nie ma żadnego rozszerzenia.
Czy dodać do nazwy pliku rozszerzenie „.sub” („%1” -&gt; „%1.sub”)?</translation>
    </message>
    <message>
        <source>There is no Source Subtitle File opened. Shuld I let you open it?</source>
        <translation>Nie otwarto żadnego pliku napisów źródłowych. Czy chcesz go otworzyć?</translation>
    </message>
    <message>
        <source>Lintaro 1.0, the advanced subtitle editor, by Zivozir Ovivarav Iruzo. Have fun with it!</source>
        <translation>Lintaro 1.0, zaawansowany edytor napisów, autor: Zivozir Ovivarav Iruzo. Miłej pracy!</translation>
    </message>
    <message>
        <source>Lintaro - Advanced Subtitle Editor</source>
        <translation>Lintaro – zaawansowany edytor napisów</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Load from File...</source>
        <translation>&amp;Wczytaj z pliku…</translation>
    </message>
    <message>
        <source>&amp;Save to File...</source>
        <translation>&amp;Zapisz do pliku…</translation>
    </message>
    <message>
        <source>&amp;Open Input File in Notepad</source>
        <translation>&amp;Otwórz plik wejściowy w edytorze tekstu</translation>
    </message>
    <message>
        <source>&amp;Print Subtitles...</source>
        <translation>Drukuj &amp;napisy…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Modify current line</source>
        <translation>&amp;Zmień bieżący wiersz</translation>
    </message>
    <message>
        <source>&amp;Add current line</source>
        <translation>&amp;Dodaj bieżący wiersz</translation>
    </message>
    <message>
        <source>&amp;Delete current line</source>
        <translation>&amp;Usuń bieżący wiersz</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Set Source/Destination window Font...</source>
        <translation>Czcionka list napisów źródłowych i docelowych…</translation>
    </message>
    <message>
        <source>Set Editied Subtitle font...</source>
        <translation>Czcionka edytowanego napisu…</translation>
    </message>
    <message>
        <source>Tile Source/Destination Subtitle Windows Horizontally</source>
        <translation>Ułóż okna napisów źródłowych i docelowych poziomo</translation>
    </message>
    <message>
        <source>Tile Source/Destination Subtitle Windows Vertically</source>
        <translation>Ułóż okna napisów źródłowych i docelowych pionowo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Some &amp;Help...</source>
        <translation>Krótka &amp;pomoc…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie…</translation>
    </message>
    <message>
        <source>Character Encoding</source>
        <translation>Kodowanie znaków</translation>
    </message>
    <message>
        <source>Automatic (detected per file)</source>
        <translation>Automatycznie (wykrywane dla każdego pliku)</translation>
    </message>
    <message>
        <source>Cut selected text to Clippboard</source>
        <translation>Wytnij zaznaczony tekst do schowka</translation>
    </message>
    <message>
        <source>Copy selected text to Clippboard</source>
        <translation>Kopiuj zaznaczony tekst do schowka</translation>
    </message>
    <message>
        <source>Paste text from Clippboard</source>
        <translation>Wklej tekst ze schowka</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Cofnij zmiany</translation>
    </message>
    <message>
        <source>Src/Dest Font</source>
        <translation>Czcionka list</translation>
    </message>
    <message>
        <source>Select Source/Destination window Font...</source>
        <translation>Wybierz czcionkę list napisów źródłowych i docelowych…</translation>
    </message>
    <message>
        <source>Editor Font</source>
        <translation>Czcionka edycji</translation>
    </message>
    <message>
        <source>Select Editbox Font...</source>
        <translation>Wybierz czcionkę pola edycji…</translation>
    </message>
    <message>
        <source> Source Subtitle:</source>
        <translation>Napisy źródłowe:</translation>
    </message>
    <message>
        <source>This Subtitles are not editable.</source>
        <translation>Tych napisów nie można edytować.</translation>
    </message>
    <message>
        <source>Destination Subtitle:</source>
        <translation>Napisy docelowe:</translation>
    </message>
    <message>
        <source>Editable and Saveable Subtitles.</source>
        <translation>Napisy, które można edytować i zapisać.</translation>
    </message>
    <message>
        <source>Framerates:</source>
        <translation>Klatki na sekundę:</translation>
    </message>
    <message>
        <source>Source Framerate</source>
        <translation>FPS źródła</translation>
    </message>
    <message>
        <source>Destination Framerate</source>
        <translation>FPS celu</translation>
    </message>
    <message>
        <source>Displacements:</source>
        <translation>Przesunięcia:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Klatki</translation>
    </message>
    <message>
        <source>Number is multiplied by 100000
So NO DECIMALS are used here.</source>
        <translation>Liczba jest pomnożona przez 100000,
więc NIE MA tu MIEJSC DZIESIĘTNYCH.</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Przes.:</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Mnożnik:</translation>
    </message>
    <message>
        <source>Number is multiplied by 100000, so no decimals are used here.
Please read HELP.</source>
        <translation>Liczba jest pomnożona przez 100000, więc nie ma tu miejsc dziesiętnych.
Przeczytaj POMOC.</translation>
    </message>
    <message>
        <source>Please Choose the correct Source Subtitle Framerate.
Otherwise the Offset set in seconds will not be calculated correctly.</source>
        <translation>Wybierz prawidłową liczbę klatek na sekundę napisów źródłowych.
W przeciwnym razie przesunięcie w sekundach nie zostanie poprawnie obliczone.</translation>
    </message>
    <message>
        <source>110000 means FASTER playing;
90000 means SLOVER playing.</source>
        <translation>110000 oznacza SZYBSZE odtwarzanie;
90000 oznacza WOLNIEJSZE odtwarzanie.</translation>
    </message>
    <message>
        <source>A&amp;pply to Dest. -&gt;</source>
        <translation>Prze&amp;nieś do celu -&gt;</translation>
    </message>
    <message>
        <source>Apply options: Copy Source through oprions to Destination</source>
        <translation>Zastosuj opcje: skopiuj napisy źródłowe do docelowych z uwzględnieniem opcji</translation>
    </message>
    <message>
        <source>&amp;Copy Dest to Src &lt;-</source>
        <translation>Cel &amp;do źródła &lt;-</translation>
    </message>
    <message>
        <source>Overwrite Source with Destination...</source>
        <translation>Zastąp napisy źródłowe docelowymi…</translation>
    </message>
    <message>
        <source>Hide &amp;Options</source>
        <translation>Ukryj &amp;opcje</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Add new line at Ruler</source>
        <translation>Podział przy linijce</translation>
    </message>
    <message>
        <source>Move black arrow above Subtitle Text to set Auto line break at ruler...</source>
        <translation>Przesuń czarną strzałkę nad tekstem napisu, aby ustawić automatyczny podział wierszy przy linijce…</translation>
    </message>
    <message>
        <source>Discard line breaks</source>
        <translation>Usuń podziały</translation>
    </message>
    <message>
        <source>Erases pipes as line breaks in subtitle</source>
        <translation>Usuwa pionowe kreski, które w napisie oznaczają podział wiersza</translation>
    </message>
    <message>
        <source>Copy text to textbox</source>
        <translation>Kopiuj tekst</translation>
    </message>
    <message>
        <source>If you are making a translation uncheck this for easyer work - text would not be copyed to edit textbox.</source>
        <translation>Jeśli tłumaczysz, wyłącz to, aby ułatwić sobie pracę – tekst nie będzie kopiowany do pola edycji.</translation>
    </message>
    <message>
        <source>Apply new LB</source>
        <translation>Nowy podział</translation>
    </message>
    <message>
        <source>Apply new line breaks and or ruler to all Subtitles.</source>
        <translation>Zastosuj nowe podziały wierszy i/lub linijkę do wszystkich napisów.</translation>
    </message>
    <message>
        <source>&amp;Srch/Replace</source>
        <translation>&amp;Szukaj/zastąp</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Zmień</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Dod&amp;aj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Applying new line breaks...</source>
        <translation>Stosowanie nowych podziałów wierszy…</translation>
    </message>
    <message>
        <source>Sorry, the search item was not found. Try to move the cursor to the beginning of the Subtitles.</source>
        <translation>Niestety nie znaleziono szukanego tekstu. Spróbuj przenieść kursor na początek napisów.</translation>
    </message>
    <message>
        <source>Search item &apos;%1&apos; found in line %2.</source>
        <translation>Znaleziono szukany tekst „%1” w wierszu %2.</translation>
    </message>
    <message>
        <source>Replace command succesfully replaced &apos;%1&apos; with &apos;%2&apos; in line %3.</source>
        <translation>Polecenie Zastąp pomyślnie zastąpiło „%1” tekstem „%2” w wierszu %3.</translation>
    </message>
    <message>
        <source>DLine=%1</source>
        <translation>Cel=%1</translation>
    </message>
    <message>
        <source>SLine=%1</source>
        <translation>Źródło=%1</translation>
    </message>
    <message>
        <source>Source Subtitle Framerate Error:
Sorry, %1 is not a valid framerate number. Try to change decimal separator (use dot (.) instead of comma (,) or comma instead of dot).</source>
        <translation>Błąd liczby klatek na sekundę napisów źródłowych:
Niestety %1 nie jest prawidłową liczbą klatek na sekundę. Spróbuj zmienić separator dziesiętny (użyj kropki (.) zamiast przecinka (,) lub przecinka zamiast kropki).</translation>
    </message>
    <message>
        <source>Destination Subtitle Framerate Error:
Sorry, %1 is not a valid framerate number. Try to change decimal separator (use dot (.) instead of comma (,) or comma instead of dot).</source>
        <translation>Błąd liczby klatek na sekundę napisów docelowych:
Niestety %1 nie jest prawidłową liczbą klatek na sekundę. Spróbuj zmienić separator dziesiętny (użyj kropki (.) zamiast przecinka (,) lub przecinka zamiast kropki).</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite Destination Subtitles?</source>
        <translation>Czy na pewno chcesz zastąpić napisy docelowe?</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite Source subtitles with Destination Subtitles? This will clear and replace only Source subtitles textbox and will not affect to Source file.</source>
        <translation>Czy na pewno chcesz zastąpić napisy źródłowe napisami docelowymi? Zostanie wyczyszczona i zastąpiona tylko lista napisów źródłowych; plik źródłowy pozostanie bez zmian.</translation>
    </message>
    <message>
        <source>Subtitles Applyed back in %1 seconds.</source>
        <translation>Przeniesiono napisy z powrotem (czas: %1).</translation>
    </message>
    <message>
        <source>Show &amp;Options</source>
        <translation>Pokaż &amp;opcje</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Pisownia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>No dictionaries are installed</source>
        <translation>Nie zainstalowano żadnych słowników</translation>
    </message>
    <message>
        <source>Find &amp;Next Misspelling</source>
        <translation>Znajdź &amp;następny błąd pisowni</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Ignoruj wszystkie</translation>
    </message>
    <message>
        <source>Looking for misspellings...</source>
        <translation>Wyszukiwanie błędów pisowni…</translation>
    </message>
    <message>
        <source>No more misspellings to the end of the Subtitles.</source>
        <translation>Do końca napisów nie ma więcej błędów pisowni.</translation>
    </message>
    <message>
        <source>Misspelt word &apos;%1&apos; in line %2.</source>
        <translation>Błędnie zapisany wyraz „%1” w wierszu %2.</translation>
    </message>
    <message>
        <source>Open Destination Subtitle File</source>
        <translation>Otwórz docelowy plik napisów</translation>
    </message>
    <message>
        <source>Load &amp;Destination from File...</source>
        <translation>Wczytaj napisy &amp;docelowe z pliku…</translation>
    </message>
    <message>
        <source>Move the Ruler &amp;Marker</source>
        <translation>Przesuń &amp;znacznik linijki</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Prawy margines</translation>
    </message>
    <message>
        <source>No destination row is selected.</source>
        <translation>Nie zaznaczono żadnego wiersza docelowego.</translation>
    </message>
    <message>
        <source>Destination row %1: %2, %3, %4</source>
        <translation>Wiersz docelowy %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Added as destination row %1.</source>
        <translation>Dodano jako wiersz docelowy %1.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>dodanie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>usunięcie</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>zmiana</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>Undone: %1 (line %2).</source>
        <translation>Cofnięto: %1 (wiersz %2).</translation>
    </message>
    <message>
        <source>Redone: %1 (line %2).</source>
        <translation>Ponowiono: %1 (wiersz %2).</translation>
    </message>
    <message numerus="yes">
        <source>Undone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Cofnięto: %1 (%2 wiersz).</numerusform>
            <numerusform>Cofnięto: %1 (%2 wiersze).</numerusform>
            <numerusform>Cofnięto: %1 (%2 wierszy).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Ponowiono: %1 (%2 wiersz).</numerusform>
            <numerusform>Ponowiono: %1 (%2 wiersze).</numerusform>
            <numerusform>Ponowiono: %1 (%2 wierszy).</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>zastąpienie wszystkich</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>zastąpienie</translation>
    </message>
    <message>
        <source>Apply to Dest.</source>
        <translation>przeniesienie do celu</translation>
    </message>
    <message>
        <source>Copy Dest to Src</source>
        <translation>kopiowanie celu do źródła</translation>
    </message>
    <message>
        <source>Load Destination</source>
        <translation>wczytanie celu</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Destination Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>Pomyślnie wczytano docelowy plik napisów %1 (%n wiersz, czas: %2).</numerusform>
            <numerusform>Pomyślnie wczytano docelowy plik napisów %1 (%n wiersze, czas: %2).</numerusform>
            <numerusform>Pomyślnie wczytano docelowy plik napisów %1 (%n wierszy, czas: %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>Pomyślnie wczytano plik napisów %1 (%n wiersz, czas: %2).</numerusform>
            <numerusform>Pomyślnie wczytano plik napisów %1 (%n wiersze, czas: %2).</numerusform>
            <numerusform>Pomyślnie wczytano plik napisów %1 (%n wierszy, czas: %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were successfully saved to file: %1.</source>
        <translation>
            <numerusform>Pomyślnie zapisano %n wiersz do pliku %1.</numerusform>
            <numerusform>Pomyślnie zapisano %n wiersze do pliku %1.</numerusform>
            <numerusform>Pomyślnie zapisano %n wierszy do pliku %1.</numerusform>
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
            <numerusform>Wykonano %n zastąpienie.</numerusform>
            <numerusform>Wykonano %n zastąpienia.</numerusform>
            <numerusform>Wykonano %n zastąpień.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace All command made %n replacements.</source>
        <translation>
            <numerusform>Polecenie Zastąp wszystkie wykonało %n zastąpienie.</numerusform>
            <numerusform>Polecenie Zastąp wszystkie wykonało %n zastąpienia.</numerusform>
            <numerusform>Polecenie Zastąp wszystkie wykonało %n zastąpień.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of output was successfully generated in %1 seconds.</source>
        <translation>
            <numerusform>Pomyślnie utworzono napisy docelowe (%n wiersz, czas: %1).</numerusform>
            <numerusform>Pomyślnie utworzono napisy docelowe (%n wiersze, czas: %1).</numerusform>
            <numerusform>Pomyślnie utworzono napisy docelowe (%n wierszy, czas: %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted destination row %1.</source>
        <translation>Usunięto wiersz docelowy %1.</translation>
    </message>
    <message>
        <source>The edit fields still hold the deleted row.</source>
        <translation>Pola edycji nadal zawierają usunięty wiersz.</translation>
    </message>
    <message>
        <source>Selected, not loaded: destination row %1: %2, %3, %4</source>
        <translation>Zaznaczony, niewczytany: wiersz docelowy %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Nothing to modify: no destination row is selected.</source>
        <translation>Nie ma czego zmienić: nie zaznaczono żadnego wiersza docelowego.</translation>
    </message>
    <message>
        <source>Nothing to modify: the Start field is empty.</source>
        <translation>Nie ma czego zmienić: pole Początek jest puste.</translation>
    </message>
    <message>
        <source>Nothing to modify: the text is empty.</source>
        <translation>Nie ma czego zmienić: tekst jest pusty.</translation>
    </message>
    <message>
        <source>Modified destination row %1.</source>
        <translation>Zmieniono wiersz docelowy %1.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>wczytanie</translation>
    </message>
    <message>
        <source>Source Character Encoding</source>
        <translation>Kodowanie znaków napisów źródłowych</translation>
    </message>
    <message>
        <source>Modify is not available now: choose a destination row first.</source>
        <translation>Polecenie Zmień jest teraz niedostępne: najpierw zaznacz wiersz docelowy.</translation>
    </message>
    <message>
        <source>Delete is not available now: choose a destination row first.</source>
        <translation>Polecenie Usuń jest teraz niedostępne: najpierw zaznacz wiersz docelowy.</translation>
    </message>
    <message>
        <source>Add is not available now.</source>
        <translation>Polecenie Dodaj jest teraz niedostępne.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nie ma czego cofnąć.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nie ma czego ponowić.</translation>
    </message>
    <message>
        <source>Apply new LB was stopped: the destination list is as it was.</source>
        <translation>Polecenie Nowy podział zostało zatrzymane: lista docelowa pozostała bez zmian.</translation>
    </message>
    <message>
        <source>Options shown.</source>
        <translation>Pokazano opcje.</translation>
    </message>
    <message>
        <source>Options hidden.</source>
        <translation>Ukryto opcje.</translation>
    </message>
    <message>
        <source>Video Files (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts *.wmv *.ogv)</source>
        <translation>Pliki wideo  (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts *.wmv *.ogv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>V&amp;ideo</source>
        <translation>W&amp;ideo</translation>
    </message>
    <message>
        <source>&amp;Open Video...</source>
        <translation>&amp;Otwórz wideo…</translation>
    </message>
    <message>
        <source>&amp;Close Video</source>
        <translation>&amp;Zamknij wideo</translation>
    </message>
    <message>
        <source>&amp;Play/Pause</source>
        <translation>O&amp;dtwarzaj/wstrzymaj</translation>
    </message>
    <message>
        <source>&amp;Next Frame</source>
        <translation>&amp;Następna klatka</translation>
    </message>
    <message>
        <source>P&amp;revious Frame</source>
        <translation>&amp;Poprzednia klatka</translation>
    </message>
    <message>
        <source>Set &amp;Start to Current Frame</source>
        <translation>Ustaw po&amp;czątek na bieżącą klatkę</translation>
    </message>
    <message>
        <source>Set &amp;End to Current Frame</source>
        <translation>Ustaw &amp;koniec na bieżącą klatkę</translation>
    </message>
    <message>
        <source>Sync Point &amp;1 Here</source>
        <translation>Punkt synchronizacji &amp;1 tutaj</translation>
    </message>
    <message>
        <source>Sync Point &amp;2 Here</source>
        <translation>Punkt synchronizacji &amp;2 tutaj</translation>
    </message>
    <message>
        <source>S&amp;ynchronise Destination by Sync Points</source>
        <translation>&amp;Synchronizuj napisy docelowe według punktów synchronizacji</translation>
    </message>
    <message>
        <source>Use the Video&apos;s &amp;Frame Rate</source>
        <translation>&amp;Użyj liczby klatek na sekundę z wideo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Video picture</source>
        <translation>Obraz wideo</translation>
    </message>
    <message>
        <source>Video position</source>
        <translation>Pozycja wideo</translation>
    </message>
    <message>
        <source>Video frame and time</source>
        <translation>Klatka i czas wideo</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Otwórz wideo</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Klatka %1</translation>
    </message>
    <message>
        <source>Sync point %1: destination frame %2 is video frame %3.</source>
        <translation>Punkt synchronizacji %1: klatka docelowa %2 to klatka wideo %3.</translation>
    </message>
    <message>
        <source>Synchronise</source>
        <translation>synchronizacja</translation>
    </message>
    <message>
        <source>Frame %1, %2, %3 fps</source>
        <translation>Klatka %1, %2, %3 kl./s</translation>
    </message>
    <message>
        <source>The frame rate varies: frame numbers are approximate.</source>
        <translation>Liczba klatek na sekundę jest zmienna: numery klatek są przybliżone.</translation>
    </message>
    <message numerus="yes">
        <source>Unsaved changes restored: %n destination rows.</source>
        <translation>
            <numerusform>Przywrócono niezapisane zmiany: %n wiersz docelowy.</numerusform>
            <numerusform>Przywrócono niezapisane zmiany: %n wiersze docelowe.</numerusform>
            <numerusform>Przywrócono niezapisane zmiany: %n wierszy docelowych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved changes are not protected: %1</source>
        <translation>Niezapisane zmiany nie są chronione: %1</translation>
    </message>
    <message>
        <source>The session kept in %1 cannot be read: %2
It is left in place.</source>
        <translation>Nie można odczytać sesji przechowywanej w katalogu %1: %2
Sesja pozostaje na swoim miejscu.</translation>
    </message>
    <message>
        <source>(no file)</source>
        <translation>(brak pliku)</translation>
    </message>
    <message numerus="yes">
        <source>Lintaro found changes that were not saved:

%1
%n destination rows, last changed %2

Restore them? No discards them, Cancel keeps them for a later start.</source>
        <translation>
            <numerusform>Program Lintaro znalazł zmiany, które nie zostały zapisane:

%1
%n wiersz docelowy, ostatnia zmiana: %2

Czy je przywrócić? „Nie” je odrzuca, „Anuluj” zachowuje je na późniejsze uruchomienie.</numerusform>
            <numerusform>Program Lintaro znalazł zmiany, które nie zostały zapisane:

%1
%n wiersze docelowe, ostatnia zmiana: %2

Czy je przywrócić? „Nie” je odrzuca, „Anuluj” zachowuje je na późniejsze uruchomienie.</numerusform>
            <numerusform>Program Lintaro znalazł zmiany, które nie zostały zapisane:

%1
%n wierszy docelowych, ostatnia zmiana: %2

Czy je przywrócić? „Nie” je odrzuca, „Anuluj” zachowuje je na późniejsze uruchomienie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows re-timed: factor %1, offset %2 frames.</source>
        <extracomment>%n is the number of rows whose frames changed, %1 the factor, %2 the offset in frames.</extracomment>
        <translation>
            <numerusform>%n wiersz ma nowe czasy (współczynnik %1, przesunięcie w klatkach: %2).</numerusform>
            <numerusform>%n wiersze mają nowe czasy (współczynnik %1, przesunięcie w klatkach: %2).</numerusform>
            <numerusform>%n wierszy ma nowe czasy (współczynnik %1, przesunięcie w klatkach: %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>nie można założyć blokady</translation>
    </message>
</context>
<context>
    <name>lintaro::FindReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Zastępowanie</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Zastąp &amp;tekstem:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Znajdź &amp;następny</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Za&amp;stąp</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Zastąp &amp;wszystkie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Tylko &amp;całe wyrazy</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>W &amp;dół</translation>
    </message>
</context>
<context>
    <name>lintaro::FlatTreeView</name>
    <message>
        <source>No row selected</source>
        <translation>Nie zaznaczono żadnego wiersza</translation>
    </message>
    <message>
        <source>Row %1 selected: %2</source>
        <translation>Zaznaczono wiersz %1: %2</translation>
    </message>
</context>
<context>
    <name>lintaro::SpellChecker</name>
    <message>
        <source>Cannot read the dictionary file &apos;%1&apos;: %2</source>
        <translation>Nie można odczytać pliku słownika „%1”: %2</translation>
    </message>
    <message>
        <source>The dictionary &apos;%1&apos; is in an encoding this system does not know: %2</source>
        <translation>Słownik „%1” używa kodowania, którego ten system nie zna: %2</translation>
    </message>
    <message>
        <source>There is no dictionary for &apos;%1&apos;</source>
        <translation>Brak słownika dla „%1”</translation>
    </message>
</context>
<context>
    <name>lintaro::SubtitleModel</name>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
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
        <translation>Drukowanie napisów</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Drukuj:</translation>
    </message>
    <message>
        <source>Source Subtitles</source>
        <translation>Napisy źródłowe</translation>
    </message>
    <message>
        <source>Destination Subtitles</source>
        <translation>Napisy docelowe</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Pokaż:</translation>
    </message>
    <message>
        <source>Start/End Frame</source>
        <translation>Początek/koniec</translation>
    </message>
    <message>
        <source>Subtitle Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>&amp;Setup printer...</source>
        <translation>D&amp;rukarka…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>(Use CTRL+TAB for TAB)</source>
        <translation>(Tabulator: CTRL+TAB)</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drukowanie…</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>Drukowanie strony %1…</translation>
    </message>
    <message>
        <source>Listing to print</source>
        <translation>Tekst do wydruku</translation>
    </message>
</context>
<context>
    <name>lintaro::Taboutform</name>
    <message>
        <source>Lintaro 1.0 (16 December 2026) by Zivozir Ovivarav Iruzo</source>
        <translation>Lintaro 1.0 (16 grudnia 2026), autor: Zivozir Ovivarav Iruzo</translation>
    </message>
    <message>
        <source>Lintaro 1.0, released on 16 December 2026.</source>
        <translation>Lintaro 1.0, wydany 16 grudnia 2026 r.</translation>
    </message>
    <message>
        <source>Lintaro is freeware. You may use it at home and at work, for as long as you like and without paying anything. You may also give it to others and put it on web sites, disks and magazine CDs, as long as it stays free, whole and unchanged, with this text included. You may not sell it or charge money for it.</source>
        <translation>Lintaro jest programem darmowym (freeware). Możesz go używać w domu i w pracy, jak długo chcesz, nic nie płacąc. Możesz go też przekazywać innym i umieszczać na stronach internetowych, dyskach i płytach CD dołączanych do czasopism, pod warunkiem że pozostanie darmowy, kompletny i niezmieniony, razem z tym tekstem. Nie wolno go sprzedawać ani pobierać za niego opłat.</translation>
    </message>
    <message>
        <source>The program comes as it is, with no warranty of any kind. The author is not responsible for any damage or loss that its use may cause.</source>
        <translation>Program jest dostarczany w takiej postaci, w jakiej jest, bez jakiejkolwiek gwarancji. Autor nie odpowiada za żadne szkody ani straty, które może spowodować jego używanie.</translation>
    </message>
    <message>
        <source>Comments, ideas and bug reports are very welcome: please write them in an e-mail. Knowing what you use Lintaro for helps to make the next version better.</source>
        <translation>Uwagi, pomysły i zgłoszenia błędów są bardzo mile widziane: proszę je przesyłać pocztą e-mail. Wiedza o tym, do czego używasz programu Lintaro, pomaga ulepszyć następną wersję.</translation>
    </message>
    <message>
        <source>How to reach the author:
Zivozir Ovivarav Iruzo
E-mail: zivozir.iruzo@example.org</source>
        <translation>Kontakt z autorem:
Zivozir Ovivarav Iruzo
E-mail: zivozir.iruzo@example.org</translation>
    </message>
    <message>
        <source>About Zivozir Ovivarav Iruzo</source>
        <translation>O autorze: Zivozir Ovivarav Iruzo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Lintaro banner</source>
        <translation>Baner Lintaro</translation>
    </message>
</context>
<context>
    <name>lintaro::Thelpform</name>
    <message>
        <source>(This is only a short help. If you would like to write a fuller help file for Lintaro, you are most welcome: please send it to the author.)</source>
        <translation>(To tylko krótka pomoc. Jeśli chcesz napisać pełniejszą pomoc do programu Lintaro, będzie ona bardzo mile widziana: prześlij ją autorowi.)</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>Pomoc ogólna</translation>
    </message>
    <message>
        <source>How to start?</source>
        <translation>Jak zacząć?</translation>
    </message>
    <message>
        <source>Open a subtitle file with the open button of the tool bar or with &apos;Load from File&apos; in the File menu.</source>
        <translation>Otwórz plik napisów przyciskiem otwierania na pasku narzędzi lub poleceniem „Wczytaj z pliku” w menu Plik.</translation>
    </message>
    <message>
        <source>If the subtitles are out of step with the film, choose the source and destination framerates, the offset and the multiplier as needed, and press &apos;Apply to Dest. -&gt;&apos;.</source>
        <translation>Jeśli napisy nie są zsynchronizowane z filmem, wybierz w razie potrzeby źródłową i docelową liczbę klatek na sekundę, przesunięcie i mnożnik, a następnie naciśnij „Przenieś do celu -&gt;”.</translation>
    </message>
    <message>
        <source>If you only want to translate, leave those settings alone and press &apos;Apply to Dest. -&gt;&apos;: the source subtitles are copied into the destination list, ready to be edited. When the options are in the way, put them away with &apos;Hide Options&apos;, and work as the Quick Translation tips below describe.</source>
        <translation>Jeśli chcesz tylko tłumaczyć, pozostaw te ustawienia bez zmian i naciśnij „Przenieś do celu -&gt;”: napisy źródłowe zostaną skopiowane na listę docelową, gotowe do edycji. Gdy opcje przeszkadzają, schowaj je przyciskiem „Ukryj opcje” i pracuj tak, jak opisują to poniższe wskazówki dotyczące szybkiego tłumaczenia.</translation>
    </message>
    <message>
        <source>When you are finished, save the result with the save button of the tool bar or with &apos;Save to File&apos; in the File menu.</source>
        <translation>Po zakończeniu zapisz wynik przyciskiem zapisywania na pasku narzędzi lub poleceniem „Zapisz do pliku” w menu Plik.</translation>
    </message>
    <message>
        <source>Useful Hint:</source>
        <translation>Przydatna wskazówka:</translation>
    </message>
    <message>
        <source>Not sure what a control is for? Rest the mouse pointer on it for a second, and a yellow hint box appears that describes it.</source>
        <translation>Nie wiesz, do czego służy dany element? Przytrzymaj nad nim wskaźnik myszy przez sekundę, a pojawi się żółta podpowiedź z jego opisem.</translation>
    </message>
    <message>
        <source>Help For Quick Work</source>
        <translation>Pomoc do szybkiej pracy</translation>
    </message>
    <message>
        <source>While you are editing a line, three keys save a lot of clicking:</source>
        <translation>Podczas edycji wiersza trzy skróty klawiszowe oszczędzają wiele klikania:</translation>
    </message>
    <message>
        <source>Shift+Insert - quick Modify: stores the current line and jumps to the next one.</source>
        <translation>Shift+Insert – szybka zmiana: zapisuje bieżący wiersz i przechodzi do następnego.</translation>
    </message>
    <message>
        <source>Ctrl+Insert - quick Add.</source>
        <translation>Ctrl+Insert – szybkie dodanie.</translation>
    </message>
    <message>
        <source>Ctrl+Delete - quick Delete.</source>
        <translation>Ctrl+Delete – szybkie usunięcie.</translation>
    </message>
    <message>
        <source>Quick Translation or General Editing Tips:</source>
        <translation>Wskazówki do szybkiego tłumaczenia lub ogólnej edycji:</translation>
    </message>
    <message>
        <source>Uncheck &apos;Copy text to textbox&apos;. Go to the line where your translation starts, type the translation and press Shift+Insert: the line is stored and the next line is ready for you. Go on the same way to the end.</source>
        <translation>Wyłącz „Kopiuj tekst”. Przejdź do wiersza, od którego zaczyna się twoje tłumaczenie, wpisz tłumaczenie i naciśnij Shift+Insert: wiersz zostanie zapisany, a następny będzie gotowy do pracy. Postępuj tak samo aż do końca.</translation>
    </message>
    <message>
        <source>Displacements fixing</source>
        <translation>Korygowanie przesunięć</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>The number of frames added to every start frame and every end frame; a negative number subtracts them. Use it when all subtitles come too early or too late by the same amount. The default is 0.</source>
        <translation>Liczba klatek dodawana do każdej klatki początkowej i każdej klatki końcowej; liczba ujemna je odejmuje. Użyj go, gdy wszystkie napisy pojawiają się o tyle samo za wcześnie lub za późno. Wartość domyślna to 0.</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Mnożnik</translation>
    </message>
    <message>
        <source>The factor every start frame and every end frame is multiplied by. Use it when the subtitles drift further out of step the longer the film runs.</source>
        <translation>Współczynnik, przez który mnożona jest każda klatka początkowa i każda klatka końcowa. Użyj go, gdy napisy rozjeżdżają się z filmem tym bardziej, im dłużej trwa film.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>UWAGA</translation>
    </message>
    <message>
        <source>The multiplier is given in units of 1/100000 and without a decimal point, so that different decimal separators cause no trouble: 150000 means 1.5, and the default 100000 leaves the frames as they are. If the subtitles come later and later as the film goes on, try a value a little below 100000.</source>
        <translation>Mnożnik podaje się w jednostkach 1/100000 i bez przecinka dziesiętnego, aby różne separatory dziesiętne nie sprawiały kłopotów: 150000 oznacza 1,5, a domyślne 100000 pozostawia klatki bez zmian. Jeśli w miarę trwania filmu napisy pojawiają się coraz później, spróbuj wartości nieco mniejszej niż 100000.</translation>
    </message>
    <message>
        <source>Useful Hint</source>
        <translation>Przydatna wskazówka</translation>
    </message>
    <message>
        <source>Offset and multiplier can be used together. First move the first subtitle into place with the offset and check the ones after it. If they drift away, adjust the multiplier until they match all the way to the end of the film.</source>
        <translation>Przesunięcia i mnożnika można używać razem. Najpierw przesunięciem ustaw pierwszy napis we właściwym miejscu i sprawdź kolejne. Jeśli się rozjeżdżają, dostosowuj mnożnik, aż będą zgodne do samego końca filmu.</translation>
    </message>
    <message>
        <source>Offset and Multiply Help</source>
        <translation>Pomoc: przesunięcie i mnożnik</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>A screen reader may keep the Insert key for itself. The same commands have second keys: Ctrl+Return - quick Modify, Ctrl+Shift+Return - quick Add, Ctrl+Shift+Delete - quick Delete.</source>
        <translation>Czytnik ekranu może zajmować klawisz Insert na własny użytek. Te same polecenia mają drugie skróty: Ctrl+Return – szybka zmiana, Ctrl+Shift+Return – szybkie dodanie, Ctrl+Shift+Delete – szybkie usunięcie.</translation>
    </message>
    <message>
        <source>View &gt; Move the Ruler Marker gives the ruler&apos;s marker to the keyboard while &apos;Add new line at Ruler&apos; is checked: the Left and Right arrows move it (with Shift by 10), Home and End to either end; Escape or Enter goes back.</source>
        <translation>Widok &gt; Przesuń znacznik linijki przekazuje znacznik linijki klawiaturze, gdy zaznaczone jest „Podział przy linijce”: strzałki w lewo i w prawo przesuwają go (z klawiszem Shift – o 10), Home i End – na jeden lub drugi koniec; Escape lub Enter kończy przesuwanie.</translation>
    </message>
    <message>
        <source>They have second keys too (see Keys below).</source>
        <translation>Mają też drugie skróty (zob. sekcję Klawisze poniżej).</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Cofanie i ponawianie</translation>
    </message>
    <message>
        <source>Edit &gt; Undo (Ctrl+Z) takes back what the last command did to the lists, one step per command: Modify, Add, Delete, Replace, Replace All, Apply new LB, Apply to Dest., Copy Dest to Src and Load Destination. Edit &gt; Redo (Ctrl+Y or Ctrl+Shift+Z) does it again. The menu names the step, the destination list selects the first row it changed, and the status bar says what was undone.</source>
        <translation>Edycja &gt; Cofnij (Ctrl+Z) wycofuje to, co ostatnie polecenie zrobiło z listami, po jednym kroku na polecenie: Zmień, Dodaj, Usuń, Zastąp, Zastąp wszystkie, Nowy podział, Przenieś do celu, Cel do źródła i Wczytaj napisy docelowe z pliku. Edycja &gt; Ponów (Ctrl+Y lub Ctrl+Shift+Z) wykonuje krok ponownie. Menu podaje nazwę kroku, lista docelowa zaznacza pierwszy zmieniony przez niego wiersz, a pasek stanu informuje, co zostało cofnięte.</translation>
    </message>
    <message>
        <source>In the edit fields and the text box the keys first undo your own typing there, then the steps of the lists.</source>
        <translation>W polach edycji i w polu tekstowym te klawisze najpierw cofają to, co w nich wpisano, a dopiero potem kroki list.</translation>
    </message>
    <message>
        <source>Load Destination</source>
        <translation>Wczytywanie napisów docelowych</translation>
    </message>
    <message>
        <source>To go on with a translation saved earlier, load the original with &apos;Load from File&apos;, then the translation with &apos;Load Destination from File&apos; in the File menu. Only the destination list changes: the source list, the options and the re-timing stay as they are, and each list shows its own file in its own code page. &apos;Save to File&apos; then offers the translation&apos;s own file.</source>
        <translation>Aby kontynuować zapisane wcześniej tłumaczenie, wczytaj oryginał poleceniem „Wczytaj z pliku”, a następnie tłumaczenie poleceniem „Wczytaj napisy docelowe z pliku” w menu Plik. Zmienia się tylko lista docelowa: lista źródłowa, opcje i korekta czasów pozostają bez zmian, a każda lista pokazuje własny plik we własnej stronie kodowej. „Zapisz do pliku” zaproponuje wtedy plik tłumaczenia.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>From anywhere in the main window, Ctrl+T takes the keyboard to the subtitle text box and Ctrl+L to the destination list.</source>
        <translation>Z dowolnego miejsca w oknie głównym Ctrl+T przenosi fokus do pola tekstu napisu, a Ctrl+L do listy docelowej.</translation>
    </message>
    <message>
        <source>Video &gt; Open Video shows a film beside the lists, at the selected destination row&apos;s start frame, with the destination&apos;s text over it. These keys work wherever the focus is: F5 - play or pause, F8 - previous frame, F9 - next frame, F6 - set Start to the frame shown, Shift+F6 - set End to it, Ctrl+1 and Ctrl+2 - sync points 1 and 2 (the selected row&apos;s start is to be the frame shown); Video &gt; Synchronise Destination by Sync Points then re-times the whole destination list.</source>
        <translation>Wideo &gt; Otwórz wideo pokazuje film obok list, w klatce początkowej zaznaczonego wiersza docelowego, z tekstem napisów docelowych na obrazie. Te klawisze działają niezależnie od tego, gdzie jest fokus: F5 – odtwarzanie lub wstrzymanie, F8 – poprzednia klatka, F9 – następna klatka, F6 – ustawienie Początku na pokazaną klatkę, Shift+F6 – ustawienie na nią Końca, Ctrl+1 i Ctrl+2 – punkty synchronizacji 1 i 2 (początek zaznaczonego wiersza ma wypaść w pokazanej klatce); Wideo &gt; Synchronizuj napisy docelowe według punktów synchronizacji zmienia następnie czasy całej listy docelowej.</translation>
    </message>
</context>
<context>
    <name>lintaro::UpDown</name>
    <message>
        <source>Increase</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Zwiększ: %1</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Zmniejsz</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Zmniejsz: %1</translation>
    </message>
</context>
</TS>
