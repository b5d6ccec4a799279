#include "MyLintaro/keys_menu.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QActionEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace {

// The menu an item of a KeysMenu is shown in.
KeysMenu* MenuOf(const QAction* action) {
    for (QObject* shown : action->associatedObjects())
        if (auto* menu = qobject_cast<KeysMenu*>(shown)) return menu;
    return nullptr;
}

// An item of a KeysMenu with several keys, as Qt's menu items are to a screen reader, but with
// every key in its accelerator.
class KeysItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    KeysItemAccessible(QAction* action, KeysMenu* menu) : action_(action), menu_(menu) {}

    bool isValid() const override { return action_ && menu_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        QAccessibleInterface* menu = parent();
        return menu ? menu->window() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        switch (t) {
        case QAccessible::Name: {
            QString name = action_->text();
            // "&&" is an ampersand; a single one marks the access key.
            name.replace(QLatin1String("&&"), QStringLiteral("\x01"));
            name.remove(QLatin1Char('&'));
            name.replace(QChar(1), QLatin1Char('&'));
            return name;
        }
        case QAccessible::Accelerator:
            return KeysText(action_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        if (!menu_->isVisible() || !action_->isVisible()) s.invisible = true;
        if (menu_->activeAction() == action_) s.focused = true;
        s.focusable = true;
        if (menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking)) s.hotTracked = true;
        if (!action_->isEnabled()) s.disabled = true;
        if (action_->isCheckable()) s.checkable = true;
        if (action_->isChecked()) s.checked = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction() && action_->isEnabled()) action_->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (!isValid() || name != pressAction()) return {};
        return {KeysText(action_)};
    }

private:
    QPointer<QAction> action_;
    QPointer<KeysMenu> menu_;
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("QAction")) return nullptr;
    auto* action = static_cast<QAction*>(object);
    if (action->shortcuts().size() < 2) return nullptr;
    KeysMenu* menu = MenuOf(action);
    return menu ? new KeysItemAccessible(action, menu) : nullptr;
}

} // namespace

QString KeysText(const QAction* action) {
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}

void InstallKeysMenuAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&MakeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

KeysMenu::KeysMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {
    InstallKeysMenuAccessibility();
    // Before the menu measures itself for showing.
    connect(this, &QMenu::aboutToShow, this, &KeysMenu::fitKeys);
}

void KeysMenu::fitKeys() {
    keysWidth_ = 0;
    int first = 0;
    const QAction* widest = nullptr;
    for (const QAction* action : actions()) {
        if (action->shortcuts().size() < 2) continue;
        const int keys = fontMetrics().horizontalAdvance(KeysText(action));
        if (keys > keysWidth_) widest = action;
        keysWidth_ = std::max(keysWidth_, keys);
        first = std::max(first, fontMetrics().horizontalAdvance(
                                    action->shortcut().toString(QKeySequence::NativeText)));
    }
    // The menu keeps the width it measured, the minimum included, until an item changes: it is
    // measured afresh without the minimum, as an item's change makes it measure.
    setMinimumWidth(0);
    if (!actions().isEmpty()) {
        QActionEvent changed(QEvent::ActionChanged, actions().constFirst());
        QCoreApplication::sendEvent(this, &changed);
    }
    if (!widest) return;
    // The menu measures its keys column by the first keys alone; a style that makes room for the
    // column the items ask for (initStyleOption) makes room for all the keys. Whatever room the
    // style does not make is added to the menu's width.
    QStyleOptionMenuItem option;
    initStyleOption(&option, widest);
    const QSize label(fontMetrics().horizontalAdvance(widest->text()), fontMetrics().height());
    option.reservedShortcutWidth = 0;
    const int without =
        style()->sizeFromContents(QStyle::CT_MenuItem, &option, label, this).width();
    option.reservedShortcutWidth = keysWidth_;
    const int with = style()->sizeFromContents(QStyle::CT_MenuItem, &option, label, this).width();
    const int missing = keysWidth_ - first - (with - without);
    if (missing > 0) setMinimumWidth(sizeHint().width() + missing);
}

void KeysMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    if (!action || action->shortcuts().size() < 2) return;
    const qsizetype tab = option->text.indexOf(QLatin1Char('\t'));
    option->text =
        (tab < 0 ? option->text : option->text.left(tab)) + QLatin1Char('\t') + KeysText(action);
    option->reservedShortcutWidth = std::max(option->reservedShortcutWidth, keysWidth_);
}
