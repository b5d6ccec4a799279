#pragma once
// A menu that shows every key of an item, where Qt's menu shows the first one only: the keys
// column is made wide enough for them, and a screen reader is told all of them too.
#include <QMenu>

class QStyleOptionMenuItem;

class KeysMenu : public QMenu {
    Q_OBJECT
public:
    KeysMenu(const QString& title, QWidget* parent);

    // Makes the column wide enough for the keys; done each time the menu opens. The menu is as
    // wide at every opening as its items make it, whatever it was the time before.
    void fitKeys();

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    int keysWidth_ = 0;
};

// The keys of an item as the menu shows them: "Shift+Ins, Ctrl+Return".
QString KeysText(const QAction* action);

// Makes each item of a KeysMenu that has more than one key name all its keys to a screen reader
// (Qt's own menu items name the first one only). Calling it again does nothing.
void InstallKeysMenuAccessibility();
