#include "platform/editor_launcher.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <array>

namespace lintaro {

namespace {

// Graphical editors tried when neither notepad nor the desktop's default starts.
constexpr std::array kCommonEditors = {
    "gedit", "gnome-text-editor", "kate",       "kwrite", "mousepad", "pluma",
    "xed",   "leafpad",           "featherpad", "geany"};

bool StartProgram(const QString& program, const QStringList& arguments) {
    QString path = program;
    if (!QDir::isAbsolutePath(path)) path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return false;
    return QProcess::startDetached(path, arguments);
}

// The general escapes of a desktop entry's string values.
QString UnescapeDesktopValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        if (next == u's')
            out += u' ';
        else if (next == u'n')
            out += u'\n';
        else if (next == u't')
            out += u'\t';
        else if (next == u'r')
            out += u'\r';
        else if (next == u'\\')
            out += u'\\';
        else
            out += c, out += next;
    }
    return out;
}

// The desktop entry file of a desktop file id, searched in the XDG data folders; an id
// "vendor-app.desktop" may also live at "vendor/app.desktop".
QString FindDesktopFile(const QString& id) {
    QStringList candidates{id};
    QString nested = id;
    for (qsizetype dash = nested.indexOf(u'-'); dash >= 0; dash = nested.indexOf(u'-', dash)) {
        nested[dash] = u'/';
        candidates << nested;
    }
    const QStringList dirs =
        QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& dir : dirs) {
        for (const QString& name : candidates) {
            const QString path = dir + u'/' + name;
            if (QFile::exists(path)) return path;
        }
    }
    return {};
}

struct DesktopEntry {
    QString exec;
    bool terminal = false;
    bool hidden = false;
};

DesktopEntry ReadDesktopEntry(const QString& path) {
    DesktopEntry entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return entry;
    QTextStream in(&file);
    bool inMainGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        if (!inMainGroup || line.startsWith(u'#')) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == u"Exec")
            entry.exec = value;
        else if (key == u"Terminal")
            entry.terminal = value == u"true";
        else if (key == u"Hidden") // a deleted entry
            entry.hidden = value == u"true";
    }
    return entry;
}

// The desktop's default application for plain text, asked of xdg-mime (run directly, with
// its arguments, not through a shell). Entries that run in a terminal are passed over: started
// detached they would show nothing.
bool StartDesktopDefault(const QString& fileName) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) return false;
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.start(xdgMime,
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return false;
    QString id = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    id = id.section(u'\n', 0, 0).section(u';', 0, 0).trimmed();
    if (!id.endsWith(u".desktop")) return false;

    const QString path = FindDesktopFile(id);
    if (path.isEmpty()) return false;
    const DesktopEntry entry = ReadDesktopEntry(path);
    if (entry.hidden || entry.terminal || entry.exec.isEmpty()) return false;
    QStringList command = DesktopExecCommand(entry.exec, fileName);
    if (command.isEmpty()) return false;
    const QString program = command.takeFirst();
    return StartProgram(program, command);
}

} // namespace

QStringList DesktopExecCommand(const QString& exec, const QString& fileName) {
    const QString value = UnescapeDesktopValue(exec);
    QStringList args;
    QString current;
    bool inArg = false; // an argument has begun (possibly an empty quoted one)
    bool quoted = false;
    bool fileUsed = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < value.size() &&
                QStringView(u"\"`$\\").contains(value[i + 1])) {
                current += value[++i];
            } else if (c == u'"') {
                quoted = false;
            } else {
                current += c;
            }
            continue;
        }
        if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inArg) args << current;
            current.clear();
            inArg = false;
            continue;
        }
        if (c == u'"') {
            quoted = true;
            inArg = true;
            continue;
        }
        if (c == u'%' && i + 1 < value.size()) {
            const QChar code = value[++i];
            if (code == u'%') {
                current += u'%';
                inArg = true;
            } else if (QStringView(u"fFuU").contains(code) && !fileUsed) {
                if (args.isEmpty()) return {}; // the program itself must be named
                current += fileName;
                inArg = true;
                fileUsed = true;
            }
            // Any other field code (%i %c %k and the deprecated ones) stands for nothing here.
            continue;
        }
        current += c;
        inArg = true;
    }
    if (quoted) return {};
    if (inArg) args << current;
    if (args.isEmpty() || args.first().isEmpty()) return {};
    if (!fileUsed) args << fileName;
    return args;
}

bool StartTextEditor(const QString& fileName) {
    if (StartProgram(QStringLiteral("notepad"), {fileName})) return true;
    if (StartDesktopDefault(fileName)) return true;
    for (const char* editor : kCommonEditors) {
        if (StartProgram(QString::fromLatin1(editor), {fileName})) return true;
    }
    return false;
}

} // namespace lintaro
