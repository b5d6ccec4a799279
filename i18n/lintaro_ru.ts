<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>lintaro: unknown option &apos;%1&apos;</source>
        <translation>lintaro: неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>lintaro: too many files: &apos;%1&apos; (at most a source and a destination)</source>
        <translation>lintaro: слишком много файлов: «%1» (не больше исходного и целевого)</translation>
    </message>
    <message>
        <source>Usage: lintaro [--help | --version] [--] [SOURCE [DESTINATION]]</source>
        <translation>Использование: lintaro [--help | --version] [--] [ИСХОДНЫЙ [ЦЕЛЕВОЙ]]</translation>
    </message>
    <message>
        <source>Opens the MicroDVD subtitle file SOURCE in the source list and the file DESTINATION,
its translation, in the destination list, each in its own code page.

  --help     show this help and exit
  --version  show the version and exit
  --         take every argument after it as a file name
</source>
        <translation>Открывает файл субтитров MicroDVD ИСХОДНЫЙ в исходном списке и файл ЦЕЛЕВОЙ,
его перевод, в целевом списке, каждый в своей кодовой странице.

  --help     показать эту справку и выйти
  --version  показать версию и выйти
  --         считать каждый следующий аргумент именем файла
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Этот файл не существует.
Создать его?</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Тёмно-бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Цвет:</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Настройка принтера</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Файл %1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <translation>Не удаётся открыть файл «%1». Это не обычный файл</translation>
    </message>
    <message>
        <source>Read error on file &quot;%1&quot;. %2</source>
        <translation>Ошибка чтения файла «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не удаётся записать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. It is not a regular file</source>
        <translation>Не удаётся записать файл «%1». Это не обычный файл</translation>
    </message>
    <message>
        <source>The character &apos;%1&apos; (%2) cannot be written in the code page %3</source>
        <translation>Символ «%1» (%2) нельзя записать в кодовой странице %3</translation>
    </message>
    <message>
        <source>The printer did not accept the print job: %1</source>
        <translation>Принтер не принял задание печати: %1</translation>
    </message>
    <message>
        <source>The print job was stopped by the printer</source>
        <translation>Принтер остановил задание печати</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» не является допустимым числом с плавающей точкой</translation>
    </message>
    <message>
        <source>Frame value is not a number</source>
        <translation>Номер кадра не является числом</translation>
    </message>
    <message>
        <source>Frame value out of range</source>
        <translation>Номер кадра вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Недопустимая операция с плавающей точкой</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Деление на ноль при вычислениях с плавающей точкой</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Переполнение при вычислениях с плавающей точкой</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Выбранный принтер недействителен</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Принтер по умолчанию не выбран</translation>
    </message>
    <message>
        <source>The print job could not start on %1</source>
        <translation>Не удалось начать задание печати на принтере %1</translation>
    </message>
    <message>
        <source>The printer could not start page %1</source>
        <translation>Принтеру не удалось начать страницу %1</translation>
    </message>
    <message>
        <source>The print job could not be finished</source>
        <translation>Не удалось завершить задание печати</translation>
    </message>
    <message>
        <source>The subtitle list is too large</source>
        <translation>Список субтитров слишком велик</translation>
    </message>
    <message>
        <source>The two sync points are on rows that start at the same frame.</source>
        <translation>Обе точки синхронизации стоят на строках, которые начинаются с одного и того же кадра.</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It is not a regular file</source>
        <translation>Не удаётся открыть видео «%1». Это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть видео «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It is not a video file</source>
        <translation>Не удаётся открыть видео «%1». Это не видеофайл</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It has no video track</source>
        <translation>Не удаётся открыть видео «%1». В нём нет видеодорожки</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It ends before its first frame</source>
        <translation>Не удаётся открыть видео «%1». Оно заканчивается раньше первого кадра</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. Its frame rate is unknown</source>
        <translation>Не удаётся открыть видео «%1». Его частота кадров неизвестна</translation>
    </message>
    <message>
        <source>Cannot open video &quot;%1&quot;. It did not load within a minute</source>
        <translation>Не удаётся открыть видео «%1». Оно не загрузилось за минуту</translation>
    </message>
    <message>
        <source>The video player could not be started</source>
        <translation>Не удалось запустить видеопроигрыватель</translation>
    </message>
    <message>
        <source>The file is not a session file.</source>
        <translation>Файл не является файлом сеанса.</translation>
    </message>
    <message>
        <source>The session was written by another version of Lintaro.</source>
        <translation>Сеанс записан другой версией Lintaro.</translation>
    </message>
</context>
<context>
    <name>RulerMarker</name>
    <message numerus="yes">
        <source>%n points</source>
        <comment>the marker&apos;s value</comment>
        <translation>
            <numerusform>%n пункт</numerusform>
            <numerusform>%n пункта</numerusform>
            <numerusform>%n пунктов</numerusform>
        </translation>
    </message>
    <message>
        <source>In points from the left end of the ruler</source>
        <translation>В пунктах от левого края линейки</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Automatic: %1</source>
        <translation>Автоматически: %1</translation>
    </message>
    <message>
        <source>MicroDVD Subtitle File</source>
        <translation>Файл субтитров MicroDVD</translation>
    </message>
    <message>
        <source>Text Documents</source>
        <translation>Текстовые документы</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Open MicroDVD Subtitle File</source>
        <translation>Открыть файл субтитров MicroDVD</translation>
    </message>
    <message>
        <source>This is either not a Subtitle file or corrupted Subtitle file. File cannot be opened. Sorry.

Error occured in line: %1
Line text: %2

Shuld I open the file in Notepad so you will be able to fix, save and reopen it?</source>
        <translation>Это не файл субтитров, или файл субтитров повреждён. К сожалению, файл не удаётся открыть.

Ошибка в строке: %1
Текст строки: %2

Открыть файл в текстовом редакторе, чтобы вы могли исправить его, сохранить и открыть снова?</translation>
    </message>
    <message>
        <source>Save MicroDVD Output</source>
        <translation>Сохранить субтитры MicroDVD</translation>
    </message>
    <message>
        <source>Filename does not have default MicroDVD subtitle extension (.sub) or has no extension.
Shuld I add &apos;.sub&apos; as extension to filename (&apos;%1&apos; -&gt; &apos;%1.sub&apos;)?</source>
        <translation>У имени файла нет стандартного расширения субтитров MicroDVD (.sub) или нет расширения вообще.
Добавить к имени файла расширение «.sub» («%1» -&gt; «%1.sub»)?</translation>
    </message>
    <message>
        <source>There is no Source Subtitle File opened. Shuld I let you open it?</source>
        <translation>Исходный файл субтитров не открыт. Открыть его?</translation>
    </message>
    <message>
        <source>Lintaro 1.0, the advanced subtitle editor, by Zivozir Ovivarav Iruzo. Have fun with it!</source>
        <translation>Lintaro 1.0, продвинутый редактор субтитров, автор — Zivozir Ovivarav Iruzo. Приятной работы!</translation>
    </message>
    <message>
        <source>Lintaro - Advanced Subtitle Editor</source>
        <translation>Lintaro — продвинутый редактор субтитров</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Load from File...</source>
        <translation>&amp;Загрузить из файла…</translation>
    </message>
    <message>
        <source>&amp;Save to File...</source>
        <translation>&amp;Сохранить в файл…</translation>
    </message>
    <message>
        <source>&amp;Open Input File in Notepad</source>
        <translation>&amp;Открыть входной файл в текстовом редакторе</translation>
    </message>
    <message>
        <source>&amp;Print Subtitles...</source>
        <translation>&amp;Печать субтитров…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Modify current line</source>
        <translation>&amp;Изменить текущую строку</translation>
    </message>
    <message>
        <source>&amp;Add current line</source>
        <translation>&amp;Добавить текущую строку</translation>
    </message>
    <message>
        <source>&amp;Delete current line</source>
        <translation>&amp;Удалить текущую строку</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Set Source/Destination window Font...</source>
        <translation>Шрифт исходного и целевого списков…</translation>
    </message>
    <message>
        <source>Set Editied Subtitle font...</source>
        <translation>Шрифт редактируемого субтитра…</translation>
    </message>
    <message>
        <source>Tile Source/Destination Subtitle Windows Horizontally</source>
        <translation>Расположить окна исходных и целевых субтитров по горизонтали</translation>
    </message>
    <message>
        <source>Tile Source/Destination Subtitle Windows Vertically</source>
        <translation>Расположить окна исходных и целевых субтитров по вертикали</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Some &amp;Help...</source>
        <translation>Краткая &amp;справка…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе…</translation>
    </message>
    <message>
        <source>Character Encoding</source>
        <translation>Кодировка символов</translation>
    </message>
    <message>
        <source>Automatic (detected per file)</source>
        <translation>Автоматически (определяется для каждого файла)</translation>
    </message>
    <message>
        <source>Cut selected text to Clippboard</source>
        <translation>Вырезать выделенный текст в буфер обмена</translation>
    </message>
    <message>
        <source>Copy selected text to Clippboard</source>
        <translation>Копировать выделенный текст в буфер обмена</translation>
    </message>
    <message>
        <source>Paste text from Clippboard</source>
        <translation>Вставить текст из буфера обмена</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Src/Dest Font</source>
        <translation>Шрифт списков</translation>
    </message>
    <message>
        <source>Select Source/Destination window Font...</source>
        <translation>Выбрать шрифт исходного и целевого списков…</translation>
    </message>
    <message>
        <source>Editor Font</source>
        <translation>Шрифт текста</translation>
    </message>
    <message>
        <source>Select Editbox Font...</source>
        <translation>Выбрать шрифт поля редактирования…</translation>
    </message>
    <message>
        <source> Source Subtitle:</source>
        <translation>Исходные:</translation>
    </message>
    <message>
        <source>This Subtitles are not editable.</source>
        <translation>Эти субтитры нельзя редактировать.</translation>
    </message>
    <message>
        <source>Destination Subtitle:</source>
        <translation>Целевые:</translation>
    </message>
    <message>
        <source>Editable and Saveable Subtitles.</source>
        <translation>Субтитры, которые можно редактировать и сохранять.</translation>
    </message>
    <message>
        <source>Framerates:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>Source Framerate</source>
        <translation>Исходная частота</translation>
    </message>
    <message>
        <source>Destination Framerate</source>
        <translation>Целевая частота</translation>
    </message>
    <message>
        <source>Displacements:</source>
        <translation>Сдвиги:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>Number is multiplied by 100000
So NO DECIMALS are used here.</source>
        <translation>Число умножено на 100000,
поэтому здесь НЕТ ДРОБНОЙ ЧАСТИ.</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Сдвиг:</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Множ.:</translation>
    </message>
    <message>
        <source>Number is multiplied by 100000, so no decimals are used here.
Please read HELP.</source>
        <translation>Число умножено на 100000, поэтому здесь нет дробной части.
Прочитайте СПРАВКУ.</translation>
    </message>
    <message>
        <source>Please Choose the correct Source Subtitle Framerate.
Otherwise the Offset set in seconds will not be calculated correctly.</source>
        <translation>Выберите правильную частоту кадров исходных субтитров.
Иначе сдвиг в секундах будет рассчитан неверно.</translation>
    </message>
    <message>
        <source>110000 means FASTER playing;
90000 means SLOVER playing.</source>
        <translation>110000 означает БОЛЕЕ БЫСТРОЕ воспроизведение;
90000 означает БОЛЕЕ МЕДЛЕННОЕ воспроизведение.</translation>
    </message>
    <message>
        <source>A&amp;pply to Dest. -&gt;</source>
        <translation>Пере&amp;нести -&gt;</translation>
    </message>
    <message>
        <source>Apply options: Copy Source through oprions to Destination</source>
        <translation>Применить опции: скопировать исходные субтитры в целевые с учётом опций</translation>
    </message>
    <message>
        <source>&amp;Copy Dest to Src &lt;-</source>
        <translation>Из &amp;целевых &lt;-</translation>
    </message>
    <message>
        <source>Overwrite Source with Destination...</source>
        <translation>Заменить исходные субтитры целевыми…</translation>
    </message>
    <message>
        <source>Hide &amp;Options</source>
        <translation>Скрыть &amp;опции</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Add new line at Ruler</source>
        <translation>Перенос по линейке</translation>
    </message>
    <message>
        <source>Move black arrow above Subtitle Text to set Auto line break at ruler...</source>
        <translation>Передвиньте чёрную стрелку над текстом субтитра, чтобы задать автоматический перенос строк по линейке…</translation>
    </message>
    <message>
        <source>Discard line breaks</source>
        <translation>Убрать переносы</translation>
    </message>
    <message>
        <source>Erases pipes as line breaks in subtitle</source>
        <translation>Удаляет вертикальные черты, обозначающие в субтитре перенос строки</translation>
    </message>
    <message>
        <source>Copy text to textbox</source>
        <translation>Копировать текст</translation>
    </message>
    <message>
        <source>If you are making a translation uncheck this for easyer work - text would not be copyed to edit textbox.</source>
        <translation>Если вы переводите, снимите этот флажок для удобства — текст не будет копироваться в поле редактирования.</translation>
    </message>
    <message>
        <source>Apply new LB</source>
        <translation>Новый перенос</translation>
    </message>
    <message>
        <source>Apply new line breaks and or ruler to all Subtitles.</source>
        <translation>Применить новые переносы строк и/или линейку ко всем субтитрам.</translation>
    </message>
    <message>
        <source>&amp;Srch/Replace</source>
        <translation>Поиск/&amp;замена</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Applying new line breaks...</source>
        <translation>Применение новых переносов строк…</translation>
    </message>
    <message>
        <source>Sorry, the search item was not found. Try to move the cursor to the beginning of the Subtitles.</source>
        <translation>К сожалению, искомый текст не найден. Попробуйте переместить курсор в начало субтитров.</translation>
    </message>
    <message>
        <source>Search item &apos;%1&apos; found in line %2.</source>
        <translation>Искомый текст «%1» найден в строке %2.</translation>
    </message>
    <message>
        <source>Replace command succesfully replaced &apos;%1&apos; with &apos;%2&apos; in line %3.</source>
        <translation>Команда «Заменить» успешно заменила «%1» на «%2» в строке %3.</translation>
    </message>
    <message>
        <source>DLine=%1</source>
        <translation>Цел:%1</translation>
    </message>
    <message>
        <source>SLine=%1</source>
        <translation>Исх:%1</translation>
    </message>
    <message>
        <source>Source Subtitle Framerate Error:
Sorry, %1 is not a valid framerate number. Try to change decimal separator (use dot (.) instead of comma (,) or comma instead of dot).</source>
        <translation>Ошибка частоты кадров исходных субтитров:
К сожалению, %1 не является допустимой частотой кадров. Попробуйте сменить десятичный разделитель (точку (.) на запятую (,) или запятую на точку).</translation>
    </message>
    <message>
        <source>Destination Subtitle Framerate Error:
Sorry, %1 is not a valid framerate number. Try to change decimal separator (use dot (.) instead of comma (,) or comma instead of dot).</source>
        <translation>Ошибка частоты кадров целевых субтитров:
К сожалению, %1 не является допустимой частотой кадров. Попробуйте сменить десятичный разделитель (точку (.) на запятую (,) или запятую на точку).</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite Destination Subtitles?</source>
        <translation>Вы действительно хотите перезаписать целевые субтитры?</translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite Source subtitles with Destination Subtitles? This will clear and replace only Source subtitles textbox and will not affect to Source file.</source>
        <translation>Вы действительно хотите перезаписать исходные субтитры целевыми? Будет очищен и заменён только список исходных субтитров, исходный файл не изменится.</translation>
    </message>
    <message>
        <source>Subtitles Applyed back in %1 seconds.</source>
        <translation>Субтитры перенесены обратно за %1 с.</translation>
    </message>
    <message>
        <source>Show &amp;Options</source>
        <translation>Показать &amp;опции</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Орфография</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>No dictionaries are installed</source>
        <translation>Словари не установлены</translation>
    </message>
    <message>
        <source>Find &amp;Next Misspelling</source>
        <translation>Найти &amp;следующую орфографическую ошибку</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Пропустить все</translation>
    </message>
    <message>
        <source>Looking for misspellings...</source>
        <translation>Поиск орфографических ошибок…</translation>
    </message>
    <message>
        <source>No more misspellings to the end of the Subtitles.</source>
        <translation>До конца субтитров орфографических ошибок больше нет.</translation>
    </message>
    <message>
        <source>Misspelt word &apos;%1&apos; in line %2.</source>
        <translation>Слово с ошибкой «%1» в строке %2.</translation>
    </message>
    <message>
        <source>Open Destination Subtitle File</source>
        <translation>Открыть целевой файл субтитров</translation>
    </message>
    <message>
        <source>Load &amp;Destination from File...</source>
        <translation>Загрузить &amp;целевые из файла…</translation>
    </message>
    <message>
        <source>Move the Ruler &amp;Marker</source>
        <translation>Переместить &amp;маркер линейки</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Правое поле</translation>
    </message>
    <message>
        <source>No destination row is selected.</source>
        <translation>Целевая строка не выбрана.</translation>
    </message>
    <message>
        <source>Destination row %1: %2, %3, %4</source>
        <translation>Целевая строка %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Added as destination row %1.</source>
        <translation>Добавлено как целевая строка %1.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавление</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>Undone: %1 (line %2).</source>
        <translation>Отменено: %1 (строка %2).</translation>
    </message>
    <message>
        <source>Redone: %1 (line %2).</source>
        <translation>Повторено: %1 (строка %2).</translation>
    </message>
    <message numerus="yes">
        <source>Undone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Отменено: %1 (%2 строка).</numerusform>
            <numerusform>Отменено: %1 (%2 строки).</numerusform>
            <numerusform>Отменено: %1 (%2 строк).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redone: %1 (%2 rows).</source>
        <extracomment>%1 is the step&apos;s name, %2 the number of rows it changed (with digit groups).</extracomment>
        <translation>
            <numerusform>Повторено: %1 (%2 строка).</numerusform>
            <numerusform>Повторено: %1 (%2 строки).</numerusform>
            <numerusform>Повторено: %1 (%2 строк).</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Замена всех</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замена</translation>
    </message>
    <message>
        <source>Apply to Dest.</source>
        <translation>Перенос в целевые</translation>
    </message>
    <message>
        <source>Copy Dest to Src</source>
        <translation>Из целевых в исходные</translation>
    </message>
    <message>
        <source>Load Destination</source>
        <translation>Загрузка целевых</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Destination Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>Целевой файл субтитров %1: успешно загружена %n строка за %2 с.</numerusform>
            <numerusform>Целевой файл субтитров %1: успешно загружены %n строки за %2 с.</numerusform>
            <numerusform>Целевой файл субтитров %1: успешно загружено %n строк за %2 с.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of Subtitle file: %1 successfully loaded in %2 seconds.</source>
        <translation>
            <numerusform>Файл субтитров %1: успешно загружена %n строка за %2 с.</numerusform>
            <numerusform>Файл субтитров %1: успешно загружены %n строки за %2 с.</numerusform>
            <numerusform>Файл субтитров %1: успешно загружено %n строк за %2 с.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were successfully saved to file: %1.</source>
        <translation>
            <numerusform>В файл %1 успешно сохранена %n строка.</numerusform>
            <numerusform>В файл %1 успешно сохранены %n строки.</numerusform>
            <numerusform>В файл %1 успешно сохранено %n строк.</numerusform>
        </translation>
    </message>
    <message>
        <source>Text</source>
        <comment>the caption before the ruler, 24 pixels wide</comment>
        <translation>Титр</translation>
    </message>
    <message numerus="yes">
        <source>%n replacements has been made.</source>
        <translation>
            <numerusform>Выполнена %n замена.</numerusform>
            <numerusform>Выполнены %n замены.</numerusform>
            <numerusform>Выполнено %n замен.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace All command made %n replacements.</source>
        <translation>
            <numerusform>Команда «Заменить все» выполнила %n замену.</numerusform>
            <numerusform>Команда «Заменить все» выполнила %n замены.</numerusform>
            <numerusform>Команда «Заменить все» выполнила %n замен.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of output was successfully generated in %1 seconds.</source>
        <translation>
            <numerusform>За %1 с успешно создана %n строка целевых субтитров.</numerusform>
            <numerusform>За %1 с успешно созданы %n строки целевых субтитров.</numerusform>
            <numerusform>За %1 с успешно создано %n строк целевых субтитров.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted destination row %1.</source>
        <translation>Целевая строка %1 удалена.</translation>
    </message>
    <message>
        <source>The edit fields still hold the deleted row.</source>
        <translation>В полях редактирования осталась удалённая строка.</translation>
    </message>
    <message>
        <source>Selected, not loaded: destination row %1: %2, %3, %4</source>
        <translation>Выбрана, но не загружена: целевая строка %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Nothing to modify: no destination row is selected.</source>
        <translation>Нечего изменять: целевая строка не выбрана.</translation>
    </message>
    <message>
        <source>Nothing to modify: the Start field is empty.</source>
        <translation>Нечего изменять: поле «Начало» пустое.</translation>
    </message>
    <message>
        <source>Nothing to modify: the text is empty.</source>
        <translation>Нечего изменять: текст пуст.</translation>
    </message>
    <message>
        <source>Modified destination row %1.</source>
        <translation>Целевая строка %1 изменена.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Source Character Encoding</source>
        <translation>Кодировка исходных субтитров</translation>
    </message>
    <message>
        <source>Modify is not available now: choose a destination row first.</source>
        <translation>Команда «Изменить» сейчас недоступна: сначала выберите целевую строку.</translation>
    </message>
    <message>
        <source>Delete is not available now: choose a destination row first.</source>
        <translation>Команда «Удалить» сейчас недоступна: сначала выберите целевую строку.</translation>
    </message>
    <message>
        <source>Add is not available now.</source>
        <translation>Команда «Добавить» сейчас недоступна.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Нечего отменять.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Нечего повторять.</translation>
    </message>
    <message>
        <source>Apply new LB was stopped: the destination list is as it was.</source>
        <translation>Команда «Новый перенос» остановлена: целевой список не изменился.</translation>
    </message>
    <message>
        <source>Options shown.</source>
        <translation>Опции показаны.</translation>
    </message>
    <message>
        <source>Options hidden.</source>
        <translation>Опции скрыты.</translation>
    </message>
    <message>
        <source>Video Files (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts *.wmv *.ogv)</source>
        <translation>Видеофайлы (*.mkv *.mp4 *.avi *.webm *.mov *.m4v *.mpg *.mpeg *.ts *.wmv *.ogv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>V&amp;ideo</source>
        <translation>Вид&amp;ео</translation>
    </message>
    <message>
        <source>&amp;Open Video...</source>
        <translation>&amp;Открыть видео…</translation>
    </message>
    <message>
        <source>&amp;Close Video</source>
        <translation>&amp;Закрыть видео</translation>
    </message>
    <message>
        <source>&amp;Play/Pause</source>
        <translation>&amp;Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>&amp;Next Frame</source>
        <translation>&amp;Следующий кадр</translation>
    </message>
    <message>
        <source>P&amp;revious Frame</source>
        <translation>&amp;Предыдущий кадр</translation>
    </message>
    <message>
        <source>Set &amp;Start to Current Frame</source>
        <translation>Установить &amp;начало на текущий кадр</translation>
    </message>
    <message>
        <source>Set &amp;End to Current Frame</source>
        <translation>Установить &amp;конец на текущий кадр</translation>
    </message>
    <message>
        <source>Sync Point &amp;1 Here</source>
        <translation>Точка синхронизации &amp;1 здесь</translation>
    </message>
    <message>
        <source>Sync Point &amp;2 Here</source>
        <translation>Точка синхронизации &amp;2 здесь</translation>
    </message>
    <message>
        <source>S&amp;ynchronise Destination by Sync Points</source>
        <translation>С&amp;инхронизировать целевые по точкам синхронизации</translation>
    </message>
    <message>
        <source>Use the Video&apos;s &amp;Frame Rate</source>
        <translation>Использовать &amp;частоту кадров видео</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Video picture</source>
        <translation>Изображение видео</translation>
    </message>
    <message>
        <source>Video position</source>
        <translation>Позиция в видео</translation>
    </message>
    <message>
        <source>Video frame and time</source>
        <translation>Кадр и время видео</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Открыть видео</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Кадр %1</translation>
    </message>
    <message>
        <source>Sync point %1: destination frame %2 is video frame %3.</source>
        <translation>Точка синхронизации %1: целевой кадр %2 — это кадр видео %3.</translation>
    </message>
    <message>
        <source>Synchronise</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Frame %1, %2, %3 fps</source>
        <translation>Кадр %1, %2, %3 кадр/с</translation>
    </message>
    <message>
        <source>The frame rate varies: frame numbers are approximate.</source>
        <translation>Частота кадров переменная: номера кадров приблизительны.</translation>
    </message>
    <message numerus="yes">
        <source>Unsaved changes restored: %n destination rows.</source>
        <translation>
            <numerusform>Несохранённые изменения восстановлены: %n целевая строка.</numerusform>
            <numerusform>Несохранённые изменения восстановлены: %n целевые строки.</numerusform>
            <numerusform>Несохранённые изменения восстановлены: %n целевых строк.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unsaved changes are not protected: %1</source>
        <translation>Несохранённые изменения не защищены: %1</translation>
    </message>
    <message>
        <source>The session kept in %1 cannot be read: %2
It is left in place.</source>
        <translation>Не удаётся прочитать сеанс, хранящийся в %1: %2
Он оставлен на месте.</translation>
    </message>
    <message>
        <source>(no file)</source>
        <translation>(нет файла)</translation>
    </message>
    <message numerus="yes">
        <source>Lintaro found changes that were not saved:

%1
%n destination rows, last changed %2

Restore them? No discards them, Cancel keeps them for a later start.</source>
        <translation>
            <numerusform>Lintaro обнаружил несохранённые изменения:

%1
%n целевая строка, последнее изменение: %2

Восстановить их? «Нет» удаляет их, «Отмена» сохраняет их до следующего запуска.</numerusform>
            <numerusform>Lintaro обнаружил несохранённые изменения:

%1
%n целевые строки, последнее изменение: %2

Восстановить их? «Нет» удаляет их, «Отмена» сохраняет их до следующего запуска.</numerusform>
            <numerusform>Lintaro обнаружил несохранённые изменения:

%1
%n целевых строк, последнее изменение: %2

Восстановить их? «Нет» удаляет их, «Отмена» сохраняет их до следующего запуска.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows re-timed: factor %1, offset %2 frames.</source>
        <extracomment>%n is the number of rows whose frames changed, %1 the factor, %2 the offset in frames.</extracomment>
        <translation>
            <numerusform>Пересчитано время строк: %n; коэффициент %1, сдвиг в кадрах %2.</numerusform>
            <numerusform>Пересчитано время строк: %n; коэффициент %1, сдвиг в кадрах %2.</numerusform>
            <numerusform>Пересчитано время строк: %n; коэффициент %1, сдвиг в кадрах %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>не удаётся получить блокировку</translation>
    </message>
</context>
<context>
    <name>lintaro::FindReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Замена</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Н&amp;айти:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Заменить &amp;на:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Заменить &amp;все</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Только слова &amp;целиком</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Учитывать регистр</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Ввер&amp;х</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Вн&amp;из</translation>
    </message>
</context>
<context>
    <name>lintaro::FlatTreeView</name>
    <message>
        <source>No row selected</source>
        <translation>Строка не выбрана</translation>
    </message>
    <message>
        <source>Row %1 selected: %2</source>
        <translation>Выбрана строка %1: %2</translation>
    </message>
</context>
<context>
    <name>lintaro::SpellChecker</name>
    <message>
        <source>Cannot read the dictionary file &apos;%1&apos;: %2</source>
        <translation>Не удаётся прочитать файл словаря «%1»: %2</translation>
    </message>
    <message>
        <source>The dictionary &apos;%1&apos; is in an encoding this system does not know: %2</source>
        <translation>Словарь «%1» в кодировке, которую эта система не знает: %2</translation>
    </message>
    <message>
        <source>There is no dictionary for &apos;%1&apos;</source>
        <translation>Нет словаря для «%1»</translation>
    </message>
</context>
<context>
    <name>lintaro::SubtitleModel</name>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>lintaro::TPrintForm</name>
    <message>
        <source>Print Subtitles...</source>
        <translation>Печать субтитров</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Печатать:</translation>
    </message>
    <message>
        <source>Source Subtitles</source>
        <translation>Исходные</translation>
    </message>
    <message>
        <source>Destination Subtitles</source>
        <translation>Целевые</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Показывать:</translation>
    </message>
    <message>
        <source>Start/End Frame</source>
        <translation>Начало/конец</translation>
    </message>
    <message>
        <source>Subtitle Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>&amp;Setup printer...</source>
        <translation>&amp;Принтер…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Пе&amp;чать</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>(Use CTRL+TAB for TAB)</source>
        <translation>(TAB: CTRL+TAB)</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>Печать страницы %1…</translation>
    </message>
    <message>
        <source>Listing to print</source>
        <translation>Список для печати</translation>
    </message>
</context>
<context>
    <name>lintaro::Taboutform</name>
    <message>
        <source>Lintaro 1.0 (16 December 2026) by Zivozir Ovivarav Iruzo</source>
        <translation>Lintaro 1.0 (16 декабря 2026 г.), автор — Zivozir Ovivarav Iruzo</translation>
    </message>
    <message>
        <source>Lintaro 1.0, released on 16 December 2026.</source>
        <translation>Lintaro 1.0, выпущен 16 декабря 2026 г.</translation>
    </message>
    <message>
        <source>Lintaro is freeware. You may use it at home and at work, for as long as you like and without paying anything. You may also give it to others and put it on web sites, disks and magazine CDs, as long as it stays free, whole and unchanged, with this text included. You may not sell it or charge money for it.</source>
        <translation>Lintaro — бесплатная программа. Вы можете пользоваться ею дома и на работе сколько угодно и ничего не платя. Вы также можете передавать её другим и размещать на веб-сайтах, дисках и компакт-дисках журналов, если она остаётся бесплатной, полной и неизменённой и к ней приложен этот текст. Продавать её или брать за неё деньги нельзя.</translation>
    </message>
    <message>
        <source>The program comes as it is, with no warranty of any kind. The author is not responsible for any damage or loss that its use may cause.</source>
        <translation>Программа предоставляется «как есть», без каких-либо гарантий. Автор не несёт ответственности за ущерб или потери, которые может повлечь её использование.</translation>
    </message>
    <message>
        <source>Comments, ideas and bug reports are very welcome: please write them in an e-mail. Knowing what you use Lintaro for helps to make the next version better.</source>
        <translation>Замечания, идеи и сообщения об ошибках очень приветствуются: напишите их в письме по электронной почте. Если автор знает, для чего вы используете Lintaro, ему легче сделать следующую версию лучше.</translation>
    </message>
    <message>
        <source>How to reach the author:
Zivozir Ovivarav Iruzo
E-mail: zivozir.iruzo@example.org</source>
        <translation>Как связаться с автором:
Zivozir Ovivarav Iruzo
Эл. почта: zivozir.iruzo@example.org</translation>
    </message>
    <message>
        <source>About Zivozir Ovivarav Iruzo</source>
        <translation>Об авторе: Zivozir Ovivarav Iruzo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Lintaro banner</source>
        <translation>Баннер Lintaro</translation>
    </message>
</context>
<context>
    <name>lintaro::Thelpform</name>
    <message>
        <source>(This is only a short help. If you would like to write a fuller help file for Lintaro, you are most welcome: please send it to the author.)</source>
        <translation>(Это лишь краткая справка. Если вы хотите написать для Lintaro более полную справку, мы будем очень рады: пришлите её автору.)</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>Общая справка</translation>
    </message>
    <message>
        <source>How to start?</source>
        <translation>С чего начать?</translation>
    </message>
    <message>
        <source>Open a subtitle file with the open button of the tool bar or with &apos;Load from File&apos; in the File menu.</source>
        <translation>Откройте файл субтитров кнопкой открытия на панели инструментов или командой «Загрузить из файла» в меню «Файл».</translation>
    </message>
    <message>
        <source>If the subtitles are out of step with the film, choose the source and destination framerates, the offset and the multiplier as needed, and press &apos;Apply to Dest. -&gt;&apos;.</source>
        <translation>Если субтитры не совпадают с фильмом, выберите нужную исходную и целевую частоту кадров, сдвиг и множитель и нажмите «Перенести -&gt;».</translation>
    </message>
    <message>
        <source>If you only want to translate, leave those settings alone and press &apos;Apply to Dest. -&gt;&apos;: the source subtitles are copied into the destination list, ready to be edited. When the options are in the way, put them away with &apos;Hide Options&apos;, and work as the Quick Translation tips below describe.</source>
        <translation>Если вы хотите только переводить, оставьте эти настройки как есть и нажмите «Перенести -&gt;»: исходные субтитры будут скопированы в целевой список и готовы к редактированию. Если опции мешают, уберите их кнопкой «Скрыть опции» и работайте так, как описано ниже в советах по быстрому переводу.</translation>
    </message>
    <message>
        <source>When you are finished, save the result with the save button of the tool bar or with &apos;Save to File&apos; in the File menu.</source>
        <translation>Когда закончите, сохраните результат кнопкой сохранения на панели инструментов или командой «Сохранить в файл» в меню «Файл».</translation>
    </message>
    <message>
        <source>Useful Hint:</source>
        <translation>Полезный совет:</translation>
    </message>
    <message>
        <source>Not sure what a control is for? Rest the mouse pointer on it for a second, and a yellow hint box appears that describes it.</source>
        <translation>Не знаете, для чего нужен элемент управления? Задержите на нём указатель мыши на секунду, и появится жёлтая подсказка с его описанием.</translation>
    </message>
    <message>
        <source>Help For Quick Work</source>
        <translation>Справка по быстрой работе</translation>
    </message>
    <message>
        <source>While you are editing a line, three keys save a lot of clicking:</source>
        <translation>Во время редактирования строки три сочетания клавиш избавят от множества щелчков:</translation>
    </message>
    <message>
        <source>Shift+Insert - quick Modify: stores the current line and jumps to the next one.</source>
        <translation>Shift+Insert — быстрое изменение: сохраняет текущую строку и переходит к следующей.</translation>
    </message>
    <message>
        <source>Ctrl+Insert - quick Add.</source>
        <translation>Ctrl+Insert — быстрое добавление.</translation>
    </message>
    <message>
        <source>Ctrl+Delete - quick Delete.</source>
        <translation>Ctrl+Delete — быстрое удаление.</translation>
    </message>
    <message>
        <source>Quick Translation or General Editing Tips:</source>
        <translation>Советы по быстрому переводу и обычному редактированию:</translation>
    </message>
    <message>
        <source>Uncheck &apos;Copy text to textbox&apos;. Go to the line where your translation starts, type the translation and press Shift+Insert: the line is stored and the next line is ready for you. Go on the same way to the end.</source>
        <translation>Снимите флажок «Копировать текст». Перейдите к строке, с которой начинается ваш перевод, введите перевод и нажмите Shift+Insert: строка сохранится, и следующая строка будет готова для вас. Так же продолжайте до конца.</translation>
    </message>
    <message>
        <source>Displacements fixing</source>
        <translation>Исправление сдвигов</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>The number of frames added to every start frame and every end frame; a negative number subtracts them. Use it when all subtitles come too early or too late by the same amount. The default is 0.</source>
        <translation>Число кадров, прибавляемое к каждому начальному и каждому конечному кадру; отрицательное число их вычитает. Используйте его, когда все субтитры появляются на одно и то же время слишком рано или слишком поздно. По умолчанию 0.</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Множитель</translation>
    </message>
    <message>
        <source>The factor every start frame and every end frame is multiplied by. Use it when the subtitles drift further out of step the longer the film runs.</source>
        <translation>Коэффициент, на который умножается каждый начальный и каждый конечный кадр. Используйте его, когда субтитры расходятся с фильмом тем сильнее, чем дольше идёт фильм.</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>ВНИМАНИЕ</translation>
    </message>
    <message>
        <source>The multiplier is given in units of 1/100000 and without a decimal point, so that different decimal separators cause no trouble: 150000 means 1.5, and the default 100000 leaves the frames as they are. If the subtitles come later and later as the film goes on, try a value a little below 100000.</source>
        <translation>Множитель задаётся в единицах 1/100000 и без десятичного разделителя, чтобы разные десятичные разделители не вызывали проблем: 150000 означает 1,5, а значение по умолчанию 100000 оставляет кадры без изменений. Если по ходу фильма субтитры появляются всё позже и позже, попробуйте значение чуть меньше 100000.</translation>
    </message>
    <message>
        <source>Useful Hint</source>
        <translation>Полезный совет</translation>
    </message>
    <message>
        <source>Offset and multiplier can be used together. First move the first subtitle into place with the offset and check the ones after it. If they drift away, adjust the multiplier until they match all the way to the end of the film.</source>
        <translation>Сдвиг и множитель можно использовать вместе. Сначала сдвигом поставьте первый субтитр на место и проверьте следующие за ним. Если они расходятся, подбирайте множитель, пока они не совпадут до самого конца фильма.</translation>
    </message>
    <message>
        <source>Offset and Multiply Help</source>
        <translation>Справка по сдвигу и множителю</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>A screen reader may keep the Insert key for itself. The same commands have second keys: Ctrl+Return - quick Modify, Ctrl+Shift+Return - quick Add, Ctrl+Shift+Delete - quick Delete.</source>
        <translation>Программа чтения с экрана может забирать клавишу Insert себе. У тех же команд есть вторые сочетания клавиш: Ctrl+Return — быстрое изменение, Ctrl+Shift+Return — быстрое добавление, Ctrl+Shift+Delete — быстрое удаление.</translation>
    </message>
    <message>
        <source>View &gt; Move the Ruler Marker gives the ruler&apos;s marker to the keyboard while &apos;Add new line at Ruler&apos; is checked: the Left and Right arrows move it (with Shift by 10), Home and End to either end; Escape or Enter goes back.</source>
        <translation>Вид &gt; Переместить маркер линейки передаёт управление маркером линейки клавиатуре, пока включён флажок «Перенос по линейке»: стрелки влево и вправо перемещают его (с Shift — на 10), Home и End — к одному или другому краю; Escape или Enter возвращают обратно.</translation>
    </message>
    <message>
        <source>They have second keys too (see Keys below).</source>
        <translation>У них есть и альтернативные сочетания клавиш (см. ниже раздел «Сочетания клавиш»).</translation>
    </message>
    <message>
        <source>Undo and Redo</source>
        <translation>Отмена и повтор</translation>
    </message>
    <message>
        <source>Edit &gt; Undo (Ctrl+Z) takes back what the last command did to the lists, one step per command: Modify, Add, Delete, Replace, Replace All, Apply new LB, Apply to Dest., Copy Dest to Src and Load Destination. Edit &gt; Redo (Ctrl+Y or Ctrl+Shift+Z) does it again. The menu names the step, the destination list selects the first row it changed, and the status bar says what was undone.</source>
        <translation>Правка &gt; Отменить (Ctrl+Z) отменяет то, что последняя команда сделала со списками, по одному шагу на команду: «Изменение», «Добавление», «Удаление», «Замена», «Замена всех», «Новый перенос», «Перенос в целевые», «Из целевых в исходные» и «Загрузка целевых субтитров». Правка &gt; Повторить (Ctrl+Y или Ctrl+Shift+Z) выполняет шаг снова. Меню называет шаг, в целевом списке выделяется первая изменённая им строка, а строка состояния сообщает, что было отменено.</translation>
    </message>
    <message>
        <source>In the edit fields and the text box the keys first undo your own typing there, then the steps of the lists.</source>
        <translation>В полях редактирования и в текстовом поле эти клавиши сначала отменяют то, что вы в них ввели, а затем шаги списков.</translation>
    </message>
    <message>
        <source>Load Destination</source>
        <translation>Загрузка целевых субтитров</translation>
    </message>
    <message>
        <source>To go on with a translation saved earlier, load the original with &apos;Load from File&apos;, then the translation with &apos;Load Destination from File&apos; in the File menu. Only the destination list changes: the source list, the options and the re-timing stay as they are, and each list shows its own file in its own code page. &apos;Save to File&apos; then offers the translation&apos;s own file.</source>
        <translation>Чтобы продолжить перевод, сохранённый ранее, загрузите оригинал командой «Загрузить из файла», а затем перевод командой «Загрузить целевые из файла» в меню «Файл». Изменится только целевой список: исходный список, опции и пересчёт времени останутся прежними, и каждый список покажет свой файл в своей кодовой странице. Затем «Сохранить в файл» предложит файл самого перевода.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>From anywhere in the main window, Ctrl+T takes the keyboard to the subtitle text box and Ctrl+L to the destination list.</source>
        <translation>Из любого места главного окна Ctrl+T переводит фокус клавиатуры в текстовое поле субтитра, а Ctrl+L — в целевой список.</translation>
    </message>
    <message>
        <source>Video &gt; Open Video shows a film beside the lists, at the selected destination row&apos;s start frame, with the destination&apos;s text over it. These keys work wherever the focus is: F5 - play or pause, F8 - previous frame, F9 - next frame, F6 - set Start to the frame shown, Shift+F6 - set End to it, Ctrl+1 and Ctrl+2 - sync points 1 and 2 (the selected row&apos;s start is to be the frame shown); Video &gt; Synchronise Destination by Sync Points then re-times the whole destination list.</source>
        <translation>Видео &gt; Открыть видео показывает фильм рядом со списками на начальном кадре выбранной целевой строки, с текстом целевых субтитров поверх изображения. Эти клавиши работают, где бы ни находился фокус: F5 — воспроизведение или пауза, F8 — предыдущий кадр, F9 — следующий кадр, F6 — установить «Начало» на показанный кадр, Shift+F6 — установить на него «Конец», Ctrl+1 и Ctrl+2 — точки синхронизации 1 и 2 (начало выбранной строки должно стать показанным кадром); затем Видео &gt; Синхронизировать целевые по точкам синхронизации пересчитывает время всего целевого списка.</translation>
    </message>
</context>
<context>
    <name>lintaro::UpDown</name>
    <message>
        <source>Increase</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1: увеличить</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1: уменьшить</translation>
    </message>
</context>
</TS>
