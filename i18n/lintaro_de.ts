<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>lintaro: unknown option &apos;%1&apos;</source>
        <translation>lintaro: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>lintaro: too many files: &apos;%1&apos; (at most a source and a destination)</source>
        <translation>lintaro: zu viele Dateien: „%1“ (höchstens eine Quelle und ein Ziel)</translation>
    </message>
    <message>
        <source>Usage: lintaro [--help | --version] [--] [SOURCE [DESTINATION]]</source>
        <translation>Aufruf: lintaro [--help | --version] [--] [QUELLE [ZIEL]]</translation>
    </message>
    <message>
        <source>Opens the MicroDVD subtitle file SOURCE in the source list and the file DESTINATION,
its translation, in the destination list, each in its own code page.

  --help     show this help and exit
  --version  show the version and exit
  --         take every argument after it as a file name
</source>
        <translation>Öffnet die MicroDVD-Untertiteldatei QUELLE in der Quellliste und die Datei ZIEL,
ihre Übersetzung, in der Zielliste, jede in ihrer eigenen Codepage.

  --help     diese Hilfe anzeigen und beenden
  --version  die Version anzeigen und beenden
  --         jedes folgende Argument als Dateinamen behandeln
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Diese Datei existiert nicht.
Möchten Sie sie erstellen?</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <translation>Datei „%1“ kann nicht geöffnet werden. Sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Read error on file &quot;%1&quot;. %2</source>
        <translation>Lesefehler in Datei „%1“. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>In Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It is not a regular file</source>
        <translation>In Datei „%1“ kann nicht geschrieben werden. Sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; (%2) cannot be written in the code page %3</source>
        <translation>Das Zeichen „%1“ (%2) kann in der Codepage %3 nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The printer did not accept the print job: %1</source>
        <translation>Der Drucker hat den Druckauftrag nicht angenommen: %1</translation>
    </message>
    <message>
        <source>The print job was stopped by the printer</source>
        <translation>Der Drucker hat den Druckauftrag abgebrochen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>Frame value is not a number</source>
        <translation>Die Bildnummer ist keine Zahl</translation>
    </message>
    <message>
        <source>Frame value out of range</source>
        <translation>Die Bildnummer liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der ausgewählte Drucker ist ungültig</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Derzeit ist kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>The print job could not start on %1</source>
        <translation>Der Druckauftrag konnte auf %1 nicht gestartet werden</translation>
    </message>
    <message>
        <source>The printer could not start page %1</source>
        <translation>Der Drucker konnte Seite %1 nicht beginnen</translation>
    </message>
    <message>
        <source>The print job could not be finished</source>
        <translation>Der Druckauftrag konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>The subtitle list is too large</source>
        <translation>Die Untertitelliste ist zu groß</translation>
    </message>
    <message>
        <source>The two sync points are on rows that start at the same frame.</source>
        <translation>Die beiden Synchronisationspunkte liegen auf Zeilen, die mit demselben Bild beginnen.</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It is not a regular file</source>
        <translation>Video „%1“ kann nicht geöffnet werden. Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. %2</source>
        <translation>Video „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It is not a video file</source>
        <translation>Video „%1“ kann nicht geöffnet werden. Es ist keine Videodatei</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It has no video track</source>
        <translation>Video „%1“ kann nicht geöffnet werden. Es hat keine Videospur</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It ends before its first frame</source>
        <translation>Video „%1“ kann nicht geöffnet werden. Es endet vor seinem ersten Bild</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. Its frame rate is unknown</source>
        <translation>Video „%1“ kann nicht geöffnet werden. Seine Bildrate ist unbekannt</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It did not load within a minute</source>
        <translation>Video „%1“ kann nicht geöffnet werden. Es wurde nicht innerhalb einer Minute geladen</translation>
    </message>
    <message>
        <source>The video player could not be started</source>
        <translation>Der Videoplayer konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The file is not a session file.</source>
        <translation>Die Datei ist keine Sitzungsdatei.</translation>
    </message>
    <message>
        <source>The session was written by another version of Lintaro.</source>
        <translation>Die Sitzung wurde von einer anderen Version von Lintaro geschrieben.</translation>
    </message>
</context>
<context>
    <name>RulerMarker</name>
    <message numerus="yes">
        <source>%n points</source>
        <comment>the marker&apos;s value</comment>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>In points from the left end of the ruler</source>
        <translation>In Punkten vom linken Ende des Lineals</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Automatic: %1</source>
        <translation>Automatisch: %1</translation>
    </message>
    <message>
        <source>MicroDVD Subtitle File</source>
        <translation>MicroDVD-Untertiteldatei</translation>
    </message>
    <message>
        <source>Text Documents</source>
        <translation>Textdokumente</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Open MicroDVD Subtitle File</source>
        <translation>MicroDVD-Untertiteldatei öffnen</translation>
    </message>
    <message>
        <source>This is either not a Subtitle file or corrupted Subtitle file. File cannot be opened. Sorry.

Error occured in line: %1
Line text: %2

Shuld I open the file in Notepad so you will be able to fix, save and reopen it?</source>
        <translation>Dies ist entweder keine Untertiteldatei oder eine beschädigte Untertiteldatei. Die Datei kann leider nicht geöffnet werden.

Fehler in Zeile: %1
Text der Zeile: %2

Soll die Datei im Texteditor geöffnet werden, damit Sie sie korrigieren, speichern und erneut öffnen können?</translation>
    </message>
    <message>
        <source>Save MicroDVD Output</source>
        <translation>MicroDVD-Ausgabe speichern</translation>
    </message>
    <message>
        <source>Filename does not have default MicroDVD subtitle extension (.sub) or has no extension.
Shuld I add &apos;.sub&apos; as extension to filename (&apos;%1&apos; -&gt; &apos;%1.sub&apos;)?</source>
        <translation>Der Dateiname hat nicht die übliche Endung für MicroDVD-Untertitel (.sub) oder gar keine Endung.
Soll „.sub“ an den Dateinamen angehängt werden („%1“ -&gt; „%1.sub“)?</translation>
    </message>
    <message>
        <source>There is no Source Subtitle File opened. Shuld I let you open it?</source>
        <translation>Es ist keine Quell-Untertiteldatei geöffnet. Möchten Sie eine öffnen?</translation>
    </message>
    <message>
        <source>Lintaro 1.0, the advanced subtitle editor, by Zivozir Ovivarav Iruzo. Have fun with it!</source>
        <translation>Lintaro 1.0, der erweiterte Untertiteleditor, von Zivozir Ovivarav Iruzo. Viel Spaß damit!</translation>
    </message>
    <message>
        <source>Lintaro - Advanced Subtitle Editor</source>
        <translation>Lintaro – Erweiterter Untertiteleditor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load from File...</source>
        <translation>Aus Datei &amp;laden …</translation>
    </message>
    <message>
        <source>&amp;Save to File...</source>
        <translation>In Datei &amp;speichern …</translation>
    </message>
    <message>
        <source>&amp;Open Input File in Notepad</source>
        <translation>&amp;Eingabedatei im Texteditor öffnen</translation>
    </message>
    <message>
        <source>&amp;Print Subtitles...</source>
        <translation>Untertitel &amp;drucken …</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Modify current line</source>
        <translation>Aktuelle Zeile ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Add current line</source>
        <translation>Aktuelle Zeile &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete current line</source>
        <translation>Aktuelle Zeile &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Set Source/Destination window Font...</source>
        <translation>Schriftart der Quell- und Zielliste …</translation>
    </message>
    <message>
        <source>Set Editied Subtitle font...</source>
        <translation>Schriftart des bearbeiteten Untertitels …</translation>
    </message>
    <message>
        <source>Tile Source/Destination Subtitle Windows Horizontally</source>
        <translation>Quell- und Zielfenster horizontal anordnen</translation>
    </message>
    <message>
        <source>Tile Source/Destination Subtitle Windows Vertically</source>
        <translation>Quell- und Zielfenster vertikal anordnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Some &amp;Help...</source>
        <translation>Kurze &amp;Hilfe …</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber …</translation>
    </message>
    <message>
        <source>Character Encoding</source>
        <translation>Zeichenkodierung</translation>
    </message>
    <message>
        <source>Automatic (detected per file)</source>
        <translation>Automatisch (je Datei erkannt)</translation>
    </message>
    <message>
        <source>Cut selected text to Clippboard</source>
        <translation>Markierten Text ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Copy selected text to Clippboard</source>
        <translation>Markierten Text in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Paste text from Clippboard</source>
        <translation>Text aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Änderungen rückgängig machen</translation>
    </message>
    <message>
        <source>Src/Dest Font</source>
        <translation>Listenschrift</translation>
    </message>
    <message>
        <source>Select Source/Destination window Font...</source>
        <translation>Schriftart der Quell- und Zielliste wählen …</translation>
    </message>
    <message>
        <source>Editor Font</source>
        <translation>Editorschrift</translation>
    </message>
    <message>
        <source>Select Editbox Font...</source>
        <translation>Schriftart des Eingabefelds wählen …</translation>
    </message>
    <message>
        <source> Source Subtitle:</source>
        <translation>Quelluntertitel:</translation>
    </message>
    <message>
        <source>This Subtitles are not editable.</source>
        <translation>Diese Untertitel können nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>Destination Subtitle:</source>
        <translation>Zieluntertitel:</translation>
    </message>
    <message>
        <source>Editable and Saveable Subtitles.</source>
        <translation>Bearbeitbare und speicherbare Untertitel.</translation>
    </message>
    <message>
        <source>Framerates:</source>
        <translation>Bildraten:</translation>
    </message>
    <message>
        <source>Source Framerate</source>
        <translation>Quell-Bildrate</translation>
    </message>
    <message>
        <source>Destination Framerate</source>
        <translation>Ziel-Bildrate</translation>
    </message>
    <message>
        <source>Displacements:</source>
        <translation>Verschiebungen:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Number is multiplied by 100000
So NO DECIMALS are used here.</source>
        <translation>Die Zahl wird mit 100000 multipliziert,
hier gibt es also KEINE NACHKOMMASTELLEN.</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Versatz:</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Faktor:</translation>
    </message>
    <message>
        <source>Number is multiplied by 100000, so no decimals are used here.
Please read HELP.</source>
        <translation>Die Zahl wird mit 100000 multipliziert, hier gibt es also keine Nachkommastellen.
Bitte lesen Sie die HILFE.</translation>
    </message>
    <message>
        <source>Please Choose the correct Source Subtitle Framerate.
Otherwise the Offset set in seconds will not be calculated correctly.</source>
        <translation>Bitte wählen Sie die richtige Bildrate der Quelluntertitel.
Sonst wird der in Sekunden angegebene Versatz nicht richtig berechnet.</translation>
    </message>
    <message>
        <source>110000 means FASTER playing;
90000 means SLOVER playing.</source>
        <translation>110000 bedeutet SCHNELLERE Wiedergabe;
90000 bedeutet LANGSAMERE Wiedergabe.</translation>
    </message>
    <message>
        <source>A&amp;pply to Dest. -&gt;</source>
        <translation>&amp;Übertragen -&gt;</translation>
    </message>
    <message>
        <source>Apply options: Copy Source through oprions to Destination</source>
        <translation>Optionen anwenden: Quelluntertitel über die Optionen ins Ziel kopieren</translation>
    </message>
    <message>
        <source>&amp;Copy Dest to Src &lt;-</source>
        <translation>&amp;Ziel in Quelle &lt;-</translation>
    </message>
    <message>
        <source>Overwrite Source with Destination...</source>
        <translation>Quelluntertitel durch Zieluntertitel überschreiben …</translation>
    </message>
    <message>
        <source>Hide &amp;Options</source>
        <translation>&amp;Optionen verbergen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add new line at Ruler</source>
        <translation>Umbruch am Lineal</translation>
    </message>
    <message>
        <source>Move black arrow above Subtitle Text to set Auto line break at ruler...</source>
        <translation>Verschieben Sie den schwarzen Pfeil über dem Untertiteltext, um den automatischen Zeilenumbruch am Lineal festzulegen …</translation>
    </message>
    <message>
        <source>Discard line breaks</source>
        <translation>Umbrüche entfernen</translation>
    </message>
    <message>
        <source>Erases pipes as line breaks in subtitle</source>
        <translation>Entfernt die senkrechten Striche, die im Untertitel Zeilenumbrüche darstellen</translation>
    </message>
    <message>
        <source>Copy text to textbox</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>If you are making a translation uncheck this for easyer work - text would not be copyed to edit textbox.</source>
        <translation>Wenn Sie übersetzen, schalten Sie dies zur Arbeitserleichterung aus – der Text wird dann nicht in das Eingabefeld kopiert.</translation>
    </message>
    <message>
        <source>Apply new LB</source>
        <translation>Neu umbrechen</translation>
    </message>
    <message>
        <source>Apply new line breaks and or ruler to all Subtitles.</source>
        <translation>Neue Zeilenumbrüche und/oder das Lineal auf alle Untertitel anwenden.</translation>
    </message>
    <message>
        <source>&amp;Srch/Replace</source>
        <translation>&amp;Suchen/Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hinzu&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Applying new line breaks...</source>
        <translation>Neue Zeilenumbrüche werden angewendet …</translation>
    </message>
    <message>
        <source>Sorry, the search item was not found. Try to move the cursor to the beginning of the Subtitles.</source>
        <translation>Der Suchbegriff wurde leider nicht gefunden. Versuchen Sie, den Cursor an den Anfang der Untertitel zu setzen.</translation>
    </message>
    <message>
        <source>Search item &apos;%1&apos; found in line %2.</source>
        <translation>Suchbegriff „%1“ in Zeile %2 gefunden.</translation>
    </message>
    <message>
        <source>Replace command succesfully replaced &apos;%1&apos; with &apos;%2&apos; in line %3.</source>
        <translation>Der Befehl „Ersetzen“ hat in Zeile %3 „%1“ erfolgreich durch „%2“ ersetzt.</translation>
    </message>
    <message>
        <source>DLine=%1</source>
        <translation>Ziel:%1</translation>
    </message>
    <message>
        <source>SLine=%1</source>
        <translation>Quelle:%1</translation>
    </message>
    <message>
        <source>Source Subtitle Framerate Error:
Sorry, %1 is not a valid framerate number. Try to change decimal separator (use dot (.) instead of comma (,) or comma instead of dot).</source>
        <translation>Fehler in der Bildrate der Quelluntertitel:
Leider ist %1 keine gültige Bildrate. Versuchen Sie, das Dezimaltrennzeichen zu ändern (Punkt (.) statt Komma (,) oder Komma statt Punkt).</translation>
    </message>
    <message>
        <source>Destination Subtitle Framerate Error:
Sorry, %1 is not a valid framerate number. Try to change decimal separator (use dot (.) instead of comma (,) or comma instead of dot).</source>
        <translation>Fehler in der Bildrate der Zieluntertitel:
Leider ist %1 keine gültige Bildrate. Versuchen Sie, das Dezimaltrennzeichen zu ändern (Punkt (.) statt Komma (,) oder Komma statt Punkt).</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite Destination Subtitles?</source>
        <translation>Möchten Sie die Zieluntertitel wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite Source subtitles with Destination Subtitles? This will clear and replace only Source subtitles textbox and will not affect to Source file.</source>
        <translation>Möchten Sie die Quelluntertitel wirklich mit den Zieluntertiteln überschreiben? Dies leert und ersetzt nur die Liste der Quelluntertitel, die Quelldatei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Subtitles Applyed back in %1 seconds.</source>
        <translation>Untertitel in %1 Sekunden zurückübertragen.</translation>
    </message>
    <message>
        <source>Show &amp;Options</source>
        <translation>&amp;Optionen anzeigen</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>No dictionaries are installed</source>
        <translation>Keine Wörterbücher installiert</translation>
    </message>
    <message>
        <source>Find &amp;Next Misspelling</source>
        <translation>Nächsten Rechtschreib&amp;fehler suchen</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Alle ignorieren</translation>
    </message>
    <message>
        <source>Looking for misspellings...</source>
        <translation>Rechtschreibfehler werden gesucht …</translation>
    </message>
    <message>
        <source>No more misspellings to the end of the Subtitles.</source>
        <translation>Bis zum Ende der Untertitel keine weiteren Rechtschreibfehler.</translation>
    </message>
    <message>
        <source>Misspelt word &apos;%1&apos; in line %2.</source>
        <translation>Falsch geschriebenes Wort „%1“ in Zeile %2.</translation>
    </message>
    <message>
        <source>Open Destination Subtitle File</source>
        <translation>Ziel-Untertiteldatei öffnen</translation>
    </message>
    <message>
        <source>Load &amp;Destination from File...</source>
        <translation>&amp;Ziel aus Datei laden …</translation>
    </message>
    <message>
        <source>Move the Ruler &amp;Marker</source>
        <translation>Lineal&amp;markierung verschieben</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>No destination row is selected.</source>
        <translation>Keine Zielzeile ausgewählt.</translation>
    </message>
    <message>
        <source>Destination row %1: %2, %3, %4</source>
        <translation>Zielzeile %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Added as destination row %1.</source>
        <translation>Als Zielzeile %1 hinzugefügt.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Undone: %1 (line %2).</source>
        <translation>Rückgängig gemacht: %1 (Zeile %2).</translation>
    </message>
    <message>
        <source>Redone: %1 (line %2).</source>
        <translation>Wiederholt: %1 (Zeile %2).</translation>
    </message>
    <message numerus="yes">
        <source>Undone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Rückgängig gemacht: %1 (%2 Zeile).</numerusform>
            <numerusform>Rückgängig gemacht: %1 (%2 Zeilen).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Wiederholt: %1 (%2 Zeile).</numerusform>
            <numerusform>Wiederholt: %1 (%2 Zeilen).</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Apply to Dest.</source>
        <translation>Ins Ziel übertragen</translation>
    </message>
    <message>
        <source>Copy Dest to Src</source>
        <translation>Ziel in Quelle</translation>
    </message>
    <message>
        <source>Load Destination</source>
        <translation>Ziel laden</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Destination Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>%n Zeile der Ziel-Untertiteldatei %1 in %2 Sekunden erfolgreich geladen.</numerusform>
            <numerusform>%n Zeilen der Ziel-Untertiteldatei %1 in %2 Sekunden erfolgreich geladen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>%n Zeile der Untertiteldatei %1 in %2 Sekunden erfolgreich geladen.</numerusform>
            <numerusform>%n Zeilen der Untertiteldatei %1 in %2 Sekunden erfolgreich geladen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were successfully saved to file: %1.</source>
        <translation>
            <numerusform>%n Zeile erfolgreich in Datei %1 gespeichert.</numerusform>
            <numerusform>%n Zeilen erfolgreich in Datei %1 gespeichert.</numerusform>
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
            <numerusform>%n Ersetzung wurde vorgenommen.</numerusform>
            <numerusform>%n Ersetzungen wurden vorgenommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace All command made %n replacements.</source>
        <translation>
            <numerusform>Der Befehl „Alle ersetzen“ hat %n Ersetzung vorgenommen.</numerusform>
            <numerusform>Der Befehl „Alle ersetzen“ hat %n Ersetzungen vorgenommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of output was successfully generated in %1 seconds.</source>
        <translation>
            <numerusform>%n Ausgabezeile in %1 Sekunden erfolgreich erzeugt.</numerusform>
            <numerusform>%n Ausgabezeilen in %1 Sekunden erfolgreich erzeugt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted destination row %1.</source>
        <translation>Zielzeile %1 gelöscht.</translation>
    </message>
    <message>
        <source>The edit fields still hold the deleted row.</source>
        <translation>Die Eingabefelder enthalten noch die gelöschte Zeile.</translation>
    </message>
    <message>
        <source>Selected, not loaded: destination row %1: %2, %3, %4</source>
        <translation>Ausgewählt, nicht geladen: Zielzeile %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Nothing to modify: no destination row is selected.</source>
        <translation>Nichts zu ändern: Es ist keine Zielzeile ausgewählt.</translation>
    </message>
    <message>
        <source>Nothing to modify: the Start field is empty.</source>
        <translation>Nichts zu ändern: Das Feld „Anfang“ ist leer.</translation>
    </message>
    <message>
        <source>Nothing to modify: the text is empty.</source>
        <translation>Nichts zu ändern: Der Text ist leer.</translation>
    </message>
    <message>
        <source>Modified destination row %1.</source>
        <translation>Zielzeile %1 geändert.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Source Character Encoding</source>
        <translation>Zeichenkodierung der Quelle</translation>
    </message>
    <message>
        <source>Modify is not available now: choose a destination row first.</source>
        <translation>„Ändern“ ist gerade nicht verfügbar: Wählen Sie zuerst eine Zielzeile aus.</translation>
    </message>
    <message>
        <source>Delete is not available now: choose a destination row first.</source>
        <translation>„Löschen“ ist gerade nicht verfügbar: Wählen Sie zuerst eine Zielzeile aus.</translation>
    </message>
    <message>
        <source>Add is not available now.</source>
        <translation>„Hinzufügen“ ist gerade nicht verfügbar.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nichts zu wiederholen.</translation>
    </message>
    <message>
        <source>Apply new LB was stopped: the destination list is as it was.</source>
        <translation>„Neu umbrechen“ wurde abgebrochen: Die Zielliste ist unverändert.</translation>
    </message>
    <message>
        <source>Options shown.</source>
        <translation>Optionen angezeigt.</translation>
    </message>
    <message>
        <source>Options hidden.</source>
        <translation>Optionen verborgen.</translation>
    </message>
    <message>
        <source>Video Files (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts *.wmv *.ogv)</source>
        <translation>Videodateien (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts *.wmv *.ogv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>V&amp;ideo</source>
        <translation>&amp;Video</translation>
    </message>
    <message>
        <source>&amp;Open Video...</source>
        <translation>Video &amp;öffnen …</translation>
    </message>
    <message>
        <source>&amp;Close Video</source>
        <translation>Video &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Play/Pause</source>
        <translation>&amp;Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>&amp;Next Frame</source>
        <translation>&amp;Nächstes Bild</translation>
    </message>
    <message>
        <source>P&amp;revious Frame</source>
        <translation>&amp;Vorheriges Bild</translation>
    </message>
    <message>
        <source>Set &amp;Start to Current Frame</source>
        <translation>&amp;Anfang auf aktuelles Bild setzen</translation>
    </message>
    <message>
        <source>Set &amp;End to Current Frame</source>
        <translation>&amp;Ende auf aktuelles Bild setzen</translation>
    </message>
    <message>
        <source>Sync Point &amp;1 Here</source>
        <translation>Synchronisationspunkt &amp;1 hier setzen</translation>
    </message>
    <message>
        <source>Sync Point &amp;2 Here</source>
        <translation>Synchronisationspunkt &amp;2 hier setzen</translation>
    </message>
    <message>
        <source>S&amp;ynchronise Destination by Sync Points</source>
        <translation>&amp;Ziel nach den Synchronisationspunkten synchronisieren</translation>
    </message>
    <message>
        <source>Use the Video&apos;s &amp;Frame Rate</source>
        <translation>&amp;Bildrate des Videos verwenden</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video picture</source>
        <translation>Videobild</translation>
    </message>
    <message>
        <source>Video position</source>
        <translation>Position im Video</translation>
    </message>
    <message>
        <source>Video frame and time</source>
        <translation>Bild und Zeit des Videos</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Sync point %1: destination frame %2 is video frame %3.</source>
        <translation>Synchronisationspunkt %1: Zielbild %2 ist Videobild %3.</translation>
    </message>
    <message>
        <source>Synchronise</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Frame %1, %2, %3 fps</source>
        <translation>Bild %1, %2, %3 fps</translation>
    </message>
    <message>
        <source>The frame rate varies: frame numbers are approximate.</source>
        <translation>Die Bildrate ist variabel: Die Bildnummern sind Näherungswerte.</translation>
    </message>
    <message numerus="yes">
        <source>Unsaved changes restored: %n destination rows.</source>
        <translation>
            <numerusform>Ungespeicherte Änderungen wiederhergestellt: %n Zielzeile.</numerusform>
            <numerusform>Ungespeicherte Änderungen wiederhergestellt: %n Zielzeilen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved changes are not protected: %1</source>
        <translation>Ungespeicherte Änderungen sind nicht geschützt: %1</translation>
    </message>
    <message>
        <source>The session kept in %1 cannot be read: %2
It is left in place.</source>
        <translation>Die in %1 aufbewahrte Sitzung kann nicht gelesen werden: %2
Sie bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>(no file)</source>
        <translation>(keine Datei)</translation>
    </message>
    <message numerus="yes">
        <source>Lintaro found changes that were not saved:

%1
%n destination rows, last changed %2

Restore them? No discards them, Cancel keeps them for a later start.</source>
        <translation>
            <numerusform>Lintaro hat Änderungen gefunden, die nicht gespeichert wurden:

%1
%n Zielzeile, zuletzt geändert %2

Sollen sie wiederhergestellt werden? „Nein“ verwirft sie, „Abbrechen“ bewahrt sie für einen späteren Start auf.</numerusform>
            <numerusform>Lintaro hat Änderungen gefunden, die nicht gespeichert wurden:

%1
%n Zielzeilen, zuletzt geändert %2

Sollen sie wiederhergestellt werden? „Nein“ verwirft sie, „Abbrechen“ bewahrt sie für einen späteren Start auf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows re-timed: factor %1, offset %2 frames.</source>
        <extracomment>%n is the number of rows whose frames changed, %1 the factor, %2 the offset in frames.</extracomment>
        <translation>
            <numerusform>Zeiten neu berechnet in Zeilen: %n; Faktor %1, Versatz %2 Bilder.</numerusform>
            <numerusform>Zeiten neu berechnet in Zeilen: %n; Faktor %1, Versatz %2 Bilder.</numerusform>
        </translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>die Sperre kann nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>lintaro::FindReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Nur ganze Wö&amp;rter</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
</context>
<context>
    <name>lintaro::FlatTreeView</name>
    <message>
        <source>No row selected</source>
        <translation>Keine Zeile ausgewählt</translation>
    </message>
    <message>
        <source>Row %1 selected: %2</source>
        <translation>Zeile %1 ausgewählt: %2</translation>
    </message>
</context>
<context>
    <name>lintaro::SpellChecker</name>
    <message>
        <source>Cannot read the dictionary file &apos;%1&apos;: %2</source>
        <translation>Die Wörterbuchdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The dictionary &apos;%1&apos; is in an encoding this system does not know: %2</source>
        <translation>Das Wörterbuch „%1“ hat eine Kodierung, die dieses System nicht kennt: %2</translation>
    </message>
    <message>
        <source>There is no dictionary for &apos;%1&apos;</source>
        <translation>Kein Wörterbuch für „%1“</translation>
    </message>
</context>
<context>
    <name>lintaro::SubtitleModel</name>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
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
        <translation>Untertitel drucken</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Drucken:</translation>
    </message>
    <message>
        <source>Source Subtitles</source>
        <translation>Quelluntertitel</translation>
    </message>
    <message>
        <source>Destination Subtitles</source>
        <translation>Zieluntertitel</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Anzeigen:</translation>
    </message>
    <message>
        <source>Start/End Frame</source>
        <translation>Anfang/Ende</translation>
    </message>
    <message>
        <source>Subtitle Text</source>
        <translation>Untertiteltext</translation>
    </message>
    <message>
        <source>&amp;Setup printer...</source>
        <translation>&amp;Einrichten …</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>(Use CTRL+TAB for TAB)</source>
        <translation>(Tab mit Strg+Tab)</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Wird gedruckt …</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>Seite %1 wird gedruckt …</translation>
    </message>
    <message>
        <source>Listing to print</source>
        <translation>Druckliste</translation>
    </message>
</context>
<context>
    <name>lintaro::Taboutform</name>
    <message>
        <source>Lintaro 1.0 (16 December 2026) by Zivozir Ovivarav Iruzo</source>
        <translation>Lintaro 1.0 (16. Dezember 2026) von Zivozir Ovivarav Iruzo</translation>
    </message>
    <message>
        <source>Lintaro 1.0, released on 16 December 2026.</source>
        <translation>Lintaro 1.0, veröffentlicht am 16. Dezember 2026.</translation>
    </message>
    <message>
        <source>Lintaro is freeware. You may use it at home and at work, for as long as you like and without paying anything. You may also give it to others and put it on web sites, disks and magazine CDs, as long as it stays free, whole and unchanged, with this text included. You may not sell it or charge money for it.</source>
        <translation>Lintaro ist Freeware. Sie dürfen es zu Hause und bei der Arbeit nutzen, so lange Sie möchten und ohne etwas zu bezahlen. Sie dürfen es auch an andere weitergeben und auf Websites, Datenträgern und Zeitschriften-CDs veröffentlichen, solange es kostenlos, vollständig und unverändert bleibt und dieser Text beiliegt. Sie dürfen es weder verkaufen noch Geld dafür verlangen.</translation>
    </message>
    <message>
        <source>The program comes as it is, with no warranty of any kind. The author is not responsible for any damage or loss that its use may cause.</source>
        <translation>Das Programm wird so, wie es ist, ohne jegliche Gewährleistung bereitgestellt. Der Autor haftet nicht für Schäden oder Verluste, die durch seine Nutzung entstehen können.</translation>
    </message>
    <message>
        <source>Comments, ideas and bug reports are very welcome: please write them in an e-mail. Knowing what you use Lintaro for helps to make the next version better.</source>
        <translation>Kommentare, Ideen und Fehlerberichte sind sehr willkommen: Bitte schicken Sie sie per E-Mail. Zu wissen, wofür Sie Lintaro verwenden, hilft, die nächste Version besser zu machen.</translation>
    </message>
    <message>
        <source>How to reach the author:
Zivozir Ovivarav Iruzo
E-mail: zivozir.iruzo@example.org</source>
        <translation>So erreichen Sie den Autor:
Zivozir Ovivarav Iruzo
E-Mail: zivozir.iruzo@example.org</translation>
    </message>
    <message>
        <source>About Zivozir Ovivarav Iruzo</source>
        <translation>Über Zivozir Ovivarav Iruzo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Lintaro banner</source>
        <translation>Lintaro-Banner</translation>
    </message>
</context>
<context>
    <name>lintaro::Thelpform</name>
    <message>
        <source>(This is only a short help. If you would like to write a fuller help file for Lintaro, you are most welcome: please send it to the author.)</source>
        <translation>(Dies ist nur eine kurze Hilfe. Wenn Sie eine ausführlichere Hilfe für Lintaro schreiben möchten, sind Sie herzlich willkommen: Bitte schicken Sie sie dem Autor.)</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>Allgemeine Hilfe</translation>
    </message>
    <message>
        <source>How to start?</source>
        <translation>Wie fange ich an?</translation>
    </message>
    <message>
        <source>Open a subtitle file with the open button of the tool bar or with &apos;Load from File&apos; in the File menu.</source>
        <translation>Öffnen Sie eine Untertiteldatei mit der Schaltfläche „Öffnen“ der Werkzeugleiste oder mit „Aus Datei laden“ im Menü „Datei“.</translation>
    </message>
    <message>
        <source>If the subtitles are out of step with the film, choose the source and destination framerates, the offset and the multiplier as needed, and press &apos;Apply to Dest. -&gt;&apos;.</source>
        <translation>Wenn die Untertitel nicht zum Film passen, wählen Sie nach Bedarf die Quell- und die Ziel-Bildrate, den Versatz und den Faktor und drücken Sie „Übertragen -&gt;“.</translation>
    </message>
    <message>
        <source>If you only want to translate, leave those settings alone and press &apos;Apply to Dest. -&gt;&apos;: the source subtitles are copied into the destination list, ready to be edited. When the options are in the way, put them away with &apos;Hide Options&apos;, and work as the Quick Translation tips below describe.</source>
        <translation>Wenn Sie nur übersetzen möchten, lassen Sie diese Einstellungen unverändert und drücken Sie „Übertragen -&gt;“: Die Quelluntertitel werden in die Zielliste kopiert und sind bereit zur Bearbeitung. Wenn die Optionen stören, verbergen Sie sie mit „Optionen verbergen“ und arbeiten Sie so, wie es die Tipps zum schnellen Übersetzen unten beschreiben.</translation>
    </message>
    <message>
        <source>When you are finished, save the result with the save button of the tool bar or with &apos;Save to File&apos; in the File menu.</source>
        <translation>Wenn Sie fertig sind, speichern Sie das Ergebnis mit der Schaltfläche „Speichern“ der Werkzeugleiste oder mit „In Datei speichern“ im Menü „Datei“.</translation>
    </message>
    <message>
        <source>Useful Hint:</source>
        <translation>Nützlicher Hinweis:</translation>
    </message>
    <message>
        <source>Not sure what a control is for? Rest the mouse pointer on it for a second, and a yellow hint box appears that describes it.</source>
        <translation>Sie wissen nicht, wozu ein Bedienelement dient? Lassen Sie den Mauszeiger eine Sekunde darauf ruhen, dann erscheint ein gelbes Hinweisfeld, das es beschreibt.</translation>
    </message>
    <message>
        <source>Help For Quick Work</source>
        <translation>Hilfe für schnelles Arbeiten</translation>
    </message>
    <message>
        <source>While you are editing a line, three keys save a lot of clicking:</source>
        <translation>Während Sie eine Zeile bearbeiten, ersparen Ihnen drei Tasten viele Klicks:</translation>
    </message>
    <message>
        <source>Shift+Insert - quick Modify: stores the current line and jumps to the next one.</source>
        <translation>Umschalt+Einfg – schnelles Ändern: speichert die aktuelle Zeile und springt zur nächsten.</translation>
    </message>
    <message>
        <source>Ctrl+Insert - quick Add.</source>
        <translation>Strg+Einfg – schnelles Hinzufügen.</translation>
    </message>
    <message>
        <source>Ctrl+Delete - quick Delete.</source>
        <translation>Strg+Entf – schnelles Löschen.</translation>
    </message>
    <message>
        <source>Quick Translation or General Editing Tips:</source>
        <translation>Tipps zum schnellen Übersetzen oder allgemeinen Bearbeiten:</translation>
    </message>
    <message>
        <source>Uncheck &apos;Copy text to textbox&apos;. Go to the line where your translation starts, type the translation and press Shift+Insert: the line is stored and the next line is ready for you. Go on the same way to the end.</source>
        <translation>Schalten Sie „Text kopieren“ aus. Gehen Sie zu der Zeile, in der Ihre Übersetzung beginnt, geben Sie die Übersetzung ein und drücken Sie Umschalt+Einfg: Die Zeile wird gespeichert, und die nächste Zeile steht für Sie bereit. Machen Sie so bis zum Ende weiter.</translation>
    </message>
    <message>
        <source>Displacements fixing</source>
        <translation>Verschiebungen korrigieren</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>The number of frames added to every start frame and every end frame; a negative number subtracts them. Use it when all subtitles come too early or too late by the same amount. The default is 0.</source>
        <translation>Die Anzahl der Bilder, die zu jedem Anfangs- und jedem Endbild addiert wird; eine negative Zahl zieht sie ab. Verwenden Sie den Versatz, wenn alle Untertitel um denselben Betrag zu früh oder zu spät kommen. Der Standardwert ist 0.</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>The factor every start frame and every end frame is multiplied by. Use it when the subtitles drift further out of step the longer the film runs.</source>
        <translation>Der Faktor, mit dem jedes Anfangs- und jedes Endbild multipliziert wird. Verwenden Sie ihn, wenn die Untertitel umso weiter vom Film abweichen, je länger der Film läuft.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ACHTUNG</translation>
    </message>
    <message>
        <source>The multiplier is given in units of 1/100000 and without a decimal point, so that different decimal separators cause no trouble: 150000 means 1.5, and the default 100000 leaves the frames as they are. If the subtitles come later and later as the film goes on, try a value a little below 100000.</source>
        <translation>Der Faktor wird in Einheiten von 1/100000 und ohne Dezimaltrennzeichen angegeben, damit unterschiedliche Dezimaltrennzeichen keine Probleme bereiten: 150000 bedeutet 1,5, und der Standardwert 100000 lässt die Bilder unverändert. Wenn die Untertitel im Verlauf des Films immer später kommen, versuchen Sie einen Wert knapp unter 100000.</translation>
    </message>
    <message>
        <source>Useful Hint</source>
        <translation>Nützlicher Hinweis</translation>
    </message>
    <message>
        <source>Offset and multiplier can be used together. First move the first subtitle into place with the offset and check the ones after it. If they drift away, adjust the multiplier until they match all the way to the end of the film.</source>
        <translation>Versatz und Faktor können zusammen verwendet werden. Bringen Sie zuerst mit dem Versatz den ersten Untertitel an die richtige Stelle und prüfen Sie die folgenden. Wenn sie abweichen, passen Sie den Faktor an, bis sie bis zum Ende des Films übereinstimmen.</translation>
    </message>
    <message>
        <source>Offset and Multiply Help</source>
        <translation>Hilfe zu Versatz und Faktor</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>A screen reader may keep the Insert key for itself. The same commands have second keys: Ctrl+Return - quick Modify, Ctrl+Shift+Return - quick Add, Ctrl+Shift+Delete - quick Delete.</source>
        <translation>Ein Bildschirmleser kann die Einfg-Taste für sich beanspruchen. Dieselben Befehle haben daher zweite Tastenkürzel: Strg+Return – schnelles Ändern, Strg+Umschalt+Return – schnelles Hinzufügen, Strg+Umschalt+Entf – schnelles Löschen.</translation>
    </message>
    <message>
        <source>View &gt; Move the Ruler Marker gives the ruler&apos;s marker to the keyboard while &apos;Add new line at Ruler&apos; is checked: the Left and Right arrows move it (with Shift by 10), Home and End to either end; Escape or Enter goes back.</source>
        <translation>Ansicht &gt; Linealmarkierung verschieben übergibt die Markierung des Lineals an die Tastatur, solange „Umbruch am Lineal“ eingeschaltet ist: Die Pfeiltasten nach links und nach rechts verschieben sie (mit Umschalt um 10), Pos1 und Ende an das eine oder andere Ende; Escape oder Enter kehrt zurück.</translation>
    </message>
    <message>
        <source>They have second keys too (see Keys below).</source>
        <translation>Sie haben auch alternative Tastenkürzel (siehe „Tastenkürzel“ unten).</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Rückgängig und Wiederholen</translation>
    </message>
    <message>
        <source>Edit &gt; Undo (Ctrl+Z) takes back what the last command did to the lists, one step per command: Modify, Add, Delete, Replace, Replace All, Apply new LB, Apply to Dest., Copy Dest to Src and Load Destination. Edit &gt; Redo (Ctrl+Y or Ctrl+Shift+Z) does it again. The menu names the step, the destination list selects the first row it changed, and the status bar says what was undone.</source>
        <translation>Bearbeiten &gt; Rückgängig (Strg+Z) nimmt zurück, was der letzte Befehl an den Listen geändert hat, einen Schritt je Befehl: „Ändern“, „Hinzufügen“, „Löschen“, „Ersetzen“, „Alle ersetzen“, „Neu umbrechen“, „Ins Ziel übertragen“, „Ziel in Quelle“ und „Ziel laden“. Bearbeiten &gt; Wiederholen (Strg+Y oder Strg+Umschalt+Z) führt ihn erneut aus. Das Menü nennt den Schritt, die Zielliste wählt die erste Zeile aus, die er geändert hat, und die Statusleiste meldet, was rückgängig gemacht wurde.</translation>
    </message>
    <message>
        <source>In the edit fields and the text box the keys first undo your own typing there, then the steps of the lists.</source>
        <translation>In den Eingabefeldern und im Textfeld nehmen diese Tasten zuerst Ihre eigenen Eingaben dort zurück, danach die Schritte der Listen.</translation>
    </message>
    <message>
        <source>Load Destination</source>
        <translation>Ziel laden</translation>
    </message>
    <message>
        <source>To go on with a translation saved earlier, load the original with &apos;Load from File&apos;, then the translation with &apos;Load Destination from File&apos; in the File menu. Only the destination list changes: the source list, the options and the re-timing stay as they are, and each list shows its own file in its own code page. &apos;Save to File&apos; then offers the translation&apos;s own file.</source>
        <translation>Um an einer früher gespeicherten Übersetzung weiterzuarbeiten, laden Sie das Original mit „Aus Datei laden“ und danach die Übersetzung mit „Ziel aus Datei laden“ im Menü „Datei“. Nur die Zielliste ändert sich: Die Quellliste, die Optionen und die Zeitanpassung bleiben, wie sie sind, und jede Liste zeigt ihre eigene Datei in ihrer eigenen Codepage. „In Datei speichern“ bietet danach die Datei der Übersetzung an.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>From anywhere in the main window, Ctrl+T takes the keyboard to the subtitle text box and Ctrl+L to the destination list.</source>
        <translation>Von überall im Hauptfenster setzt Strg+T den Tastaturfokus in das Textfeld des Untertitels und Strg+L in die Zielliste.</translation>
    </message>
    <message>
        <source>Video &gt; Open Video shows a film beside the lists, at the selected destination row&apos;s start frame, with the destination&apos;s text over it. These keys work wherever the focus is: F5 - play or pause, F8 - previous frame, F9 - next frame, F6 - set Start to the frame shown, Shift+F6 - set End to it, Ctrl+1 and Ctrl+2 - sync points 1 and 2 (the selected row&apos;s start is to be the frame shown); Video &gt; Synchronise Destination by Sync Points then re-times the whole destination list.</source>
        <translation>Video &gt; Video öffnen zeigt einen Film neben den Listen, beim Anfangsbild der ausgewählten Zielzeile und mit dem Text des Ziels darüber. Diese Tasten wirken, wo auch immer der Fokus ist: F5 – Wiedergabe oder Pause, F8 – vorheriges Bild, F9 – nächstes Bild, F6 – „Anfang“ auf das gezeigte Bild setzen, Umschalt+F6 – „Ende“ darauf setzen, Strg+1 und Strg+2 – Synchronisationspunkte 1 und 2 (der Anfang der ausgewählten Zeile soll das gezeigte Bild sein); Video &gt; Ziel nach den Synchronisationspunkten synchronisieren berechnet danach die Zeiten der ganzen Zielliste neu.</translation>
    </message>
</context>
<context>
    <name>lintaro::UpDown</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1 verringern</translation>
    </message>
</context>
</TS>
