<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>RulerMarker</name>
    <message numerus="yes">
        <source>%n points</source>
        <comment>the marker&apos;s value</comment>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>%n lines of Destination Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>%n lines of Destination Subtitle file: %1 successfully loaded in %2 seconds.</numerusform>
            <numerusform>%n lines of Destination Subtitle file: %1 successfully loaded in %2 seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>%n lines of Subtitle file: %1 successfully loaded in %2 seconds.</numerusform>
            <numerusform>%n lines of Subtitle file: %1 successfully loaded in %2 seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were successfully saved to file: %1.</source>
        <translation>
            <numerusform>%n lines were successfully saved to file: %1.</numerusform>
            <numerusform>%n lines were successfully saved to file: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Undone: %1 (%2 row).</numerusform>
            <numerusform>Undone: %1 (%2 rows).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Redone: %1 (%2 row).</numerusform>
            <numerusform>Redone: %1 (%2 rows).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n replacements has been made.</source>
        <translation>
            <numerusform>%n replacements has been made.</numerusform>
            <numerusform>%n replacements has been made.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace All command made %n replacements.</source>
        <translation>
            <numerusform>Replace All command made %n replacements.</numerusform>
            <numerusform>Replace All command made %n replacements.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of output was successfully generated in %1 seconds.</source>
        <translation>
            <numerusform>%n lines of output was successfully generated in %1 seconds.</numerusform>
            <numerusform>%n lines of output was successfully generated in %1 seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unsaved changes restored: %n destination rows.</source>
        <translation>
            <numerusform>Unsaved changes restored: %n destination row.</numerusform>
            <numerusform>Unsaved changes restored: %n destination rows.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lintaro found changes that were not saved:

%1
%n destination rows, last changed %2

Restore them? No discards them, Cancel keeps them for a later start.</source>
        <translation>
            <numerusform>Lintaro found changes that were not saved:

%1
%n destination row, last changed %2

Restore them? No discards them, Cancel keeps them for a later start.</numerusform>
            <numerusform>Lintaro found changes that were not saved:

%1
%n destination rows, last changed %2

Restore them? No discards them, Cancel keeps them for a later start.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows re-timed: factor %1, offset %2 frames.</source>
        <extracomment>%n is the number of rows whose frames changed, %1 the factor, %2 the offset in frames.</extracomment>
        <translation>
            <numerusform>%n row re-timed: factor %1, offset %2 frames.</numerusform>
            <numerusform>%n rows re-timed: factor %1, offset %2 frames.</numerusform>
        </translation>
    </message>
</context>
</TS>
