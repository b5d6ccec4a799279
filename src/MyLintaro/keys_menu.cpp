#include "MyLintaro/keys_menu.h"

#include <QAction>
#include <QStyleOptionMenuItem>

QString KeysText(const QAction* action) {
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}

KeysMenu::KeysMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {
    // Before the menu measures itself for showing.
    connect(this, &QMenu::aboutToShow, this, &KeysMenu::fitKeys);
}

void KeysMenu::fitKeys() {
    setMinimumWidth(0);
    keysWidth_ = 0;
    int first = 0;
    for (const QAction* action : actions()) {
        if (action->shortcuts().size() < 2) continue;
        keysWidth_ = std::max(keysWidth_, fontMetrics().horizontalAdvance(KeysText(action)));
        first = std::max(first, fontMetrics().horizontalAdvance(
                                    action->shortcut().toString(QKeySequence::NativeText)));
    }
    // The menu measures its shortcut column by the first keys alone.
    if (keysWidth_ > first) setMinimumWidth(sizeHint().width() + keysWidth_ - first);
}

void KeysMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    if (!action || action->shortcuts().size() < 2) return;
    const qsizetype tab = option->text.indexOf(QLatin1Char('\t'));
    option->text =
        (tab < 0 ? option->text : option->text.left(tab)) + QLatin1Char('\t') + KeysText(action);
    option->reservedShortcutWidth = std::max(option->reservedShortcutWidth, keysWidth_);
}
