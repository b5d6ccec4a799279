#pragma once
// A menu that shows every key of an item in its shortcut column, not only the first: "Shift+Ins,
// Ctrl+Return".
#include <QMenu>

class KeysMenu : public QMenu {
    Q_OBJECT
public:
    KeysMenu(const QString& title, QWidget* parent);

    // Makes the column wide enough for the keys; done each time the menu opens.
    void fitKeys();

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    int keysWidth_ = 0;
};

// The keys of an item as the menu shows them.
QString KeysText(const QAction* action);
