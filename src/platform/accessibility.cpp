#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QPointer>

namespace lintaro {

namespace {

class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const Announcer*>(widget())->spoken();
        return {};
    }
    QAccessible::State state() const override {
        // Hidden only so that it takes no room: to a screen reader it shows each time it speaks.
        QAccessible::State st = QAccessibleWidget::state();
        st.invisible = false;
        st.offscreen = false;
        st.focusable = false;
        return st;
    }
};

// Qt's own interface of a combo box with the name replaced.
class NamedComboAccessible final : public QAccessibleInterface {
public:
    NamedComboAccessible(NamedComboBox* box, QAccessibleInterface* qts)
        : box_(box), qts_(QAccessible::uniqueId(qts)) {}
    ~NamedComboAccessible() override {
        if (QAccessible::accessibleInterface(qts_)) QAccessible::deleteAccessibleInterface(qts_);
    }

    QAccessibleInterface* qts() const { return QAccessible::accessibleInterface(qts_); }

    bool isValid() const override { return box_ && qts() && qts()->isValid(); }
    QObject* object() const override { return box_; }
    QWindow* window() const override { return qts()->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return qts()->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return qts()->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return qts()->childAt(x, y); }
    QAccessibleInterface* parent() const override { return qts()->parent(); }
    QAccessibleInterface* child(int index) const override { return qts()->child(index); }
    int childCount() const override { return qts()->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return qts()->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && box_ && !box_->accessibleName().isEmpty())
            return box_->accessibleName();
        return qts()->text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override { qts()->setText(t, text); }
    QRect rect() const override { return qts()->rect(); }
    QAccessible::Role role() const override { return qts()->role(); }
    QAccessible::State state() const override { return qts()->state(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return qts()->interface_cast(type);
    }

private:
    QPointer<NamedComboBox> box_;
    QAccessible::Id qts_;
};

// While the factory asks Qt for its own interface of a combo box.
bool askingQt = false;

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("lintaro::NamedComboBox")) {
        if (askingQt) return nullptr; // on to QComboBox: Qt's own interface
        askingQt = true;
        QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(object);
        askingQt = false;
        return qts ? new NamedComboAccessible(static_cast<NamedComboBox*>(object), qts) : nullptr;
    }
    if (className == QLatin1String("lintaro::Announcer"))
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    // Qt shows a plain frame as a window frame, which confines a screen reader's review of the
    // window to the panel that holds the focus. Classes derived from QFrame keep their own.
    if (className == QLatin1String("QFrame") && object->metaObject() == &QFrame::staticMetaObject) {
        auto* frame = static_cast<QFrame*>(object);
        const QFrame::Shape shape = frame->frameShape();
        const bool line = shape == QFrame::HLine || shape == QFrame::VLine;
        return new QAccessibleWidget(frame, line ? QAccessible::Separator : QAccessible::Pane);
    }
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(0);
    connect(&flushTimer_, &QTimer::timeout, this, &Announcer::flush);
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty()) return;
    pending_.append(text);
    flushTimer_.start();
}

void Announcer::flush() {
    flushTimer_.stop();
    if (pending_.isEmpty()) return;
    spoken_ = pending_.join(QLatin1Char(' '));
    pending_.clear();
    if (QAccessible::isActive()) {
        // The name first, so that a client that keeps names reads the new one; then the showing
        // that a screen reader speaks.
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    emit announced(spoken_);
}

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&MakeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace lintaro
