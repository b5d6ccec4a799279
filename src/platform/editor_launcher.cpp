// GLib names a struct member "signals", which Qt defines as a keyword: include it first.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

#include "platform/editor_launcher.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace lintaro {

namespace {

// Graphical editors tried when GIO knows no application for plain text.
constexpr std::array kCommonEditors = {
    "gedit", "gnome-text-editor", "kate",       "kwrite", "mousepad", "pluma",
    "xed",   "leafpad",           "featherpad", "geany"};

// A name that starts with "-" would read as an option to the editor; "./" keeps it a file.
QString FileArgument(const QString& fileName) {
    return fileName.startsWith(u'-') ? QStringLiteral("./") + fileName : fileName;
}

bool StartProgram(const QString& program, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return false;
    return QProcess::startDetached(path, arguments);
}

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T> using GPtr = std::unique_ptr<T, GObjectUnref>;

bool RunsInTerminal(GAppInfo* info) {
    return G_IS_DESKTOP_APP_INFO(info) &&
           g_desktop_app_info_get_boolean(G_DESKTOP_APP_INFO(info), "Terminal");
}

// The graphical applications GIO offers for plain text: the default first, then the others
// recommended for the type, each once.
std::vector<GPtr<GAppInfo>> DesktopTextEditors() {
    std::vector<GPtr<GAppInfo>> editors;
    auto add = [&editors](GAppInfo* info) {
        if (!info) return;
        GPtr<GAppInfo> owned(info);
        if (RunsInTerminal(info)) return; // started detached, it would show nothing
        for (const auto& e : editors)
            if (g_app_info_equal(e.get(), info)) return;
        editors.push_back(std::move(owned));
    };
    add(g_app_info_get_default_for_type("text/plain", FALSE));
    GList* recommended = g_app_info_get_recommended_for_type("text/plain");
    for (GList* item = recommended; item; item = item->next)
        add(static_cast<GAppInfo*>(item->data));
    g_list_free(recommended); // the entries are owned by `editors` or released by `add`
    return editors;
}

// GIO builds the command line from the entry's Exec value and starts it directly, with the file
// as one argument; no shell is involved.
bool Launch(GAppInfo* info, const QString& fileName) {
    GPtr<GFile> file(g_file_new_for_path(QFile::encodeName(fileName).constData()));
    GList files{file.get(), nullptr, nullptr};
    GError* error = nullptr;
    const bool started = g_app_info_launch(info, &files, nullptr, &error);
    if (error) g_error_free(error);
    return started;
}

enum class DesktopResult { Started, NotStarted, NoneFound };

DesktopResult StartDesktopEditor(const QString& fileName) {
    const auto editors = DesktopTextEditors();
    if (editors.empty()) return DesktopResult::NoneFound;
    for (const auto& info : editors)
        if (Launch(info.get(), fileName)) return DesktopResult::Started;
    return DesktopResult::NotStarted;
}

} // namespace

bool StartTextEditor(const QString& fileName) {
    const QString argument = FileArgument(fileName);
    if (StartProgram(QStringLiteral("notepad"), {argument})) return true;
    switch (StartDesktopEditor(argument)) {
    case DesktopResult::Started:
        return true;
    case DesktopResult::NotStarted:
        return false;
    case DesktopResult::NoneFound:
        break;
    }
    for (const char* editor : kCommonEditors) {
        if (StartProgram(QString::fromLatin1(editor), {argument})) return true;
    }
    return false;
}

} // namespace lintaro
