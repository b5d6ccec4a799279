// What a screen reader hears on the accessibility bus itself: registered with the bus's registry
// as a screen reader registers, the signals the program sends are read off the bus by a monitor. A
// status message arrives as a notification that shows, with the message as its name; entering the
// destination list moves the focus to the selected row's cell and the list reads the whole row;
// Delete says what it did. Without that bus the tests are skipped.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "focused_form.h"
#include "lists/subtitle_model.h"
#include "lists/subtitle_view.h"
#include "platform/accessibility.h"
#include "platform/scripted_dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The role number AT-SPI gives a notification (ATSPI_ROLE_NOTIFICATION in its headers).
constexpr uint kRoleNotification = 101;

struct Signal {
    QString service; // the sender's name on the bus
    QString path;
    QString kind; // the first argument: "showing", "focused", ...
    int detail1;
};

// Reads what a bus monitor prints of the state changes on the bus, in its own process: a
// signal's header line (sender, path), then its arguments, the kind and the first detail.
class BusListener {
public:
    std::vector<Signal> heard;

    bool start(const QString& address) {
        monitor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        monitor.start(
            "dbus-monitor",
            {"--address", address,
             "type='signal',interface='org.a11y.atspi.Event.Object',member='StateChanged'"});
        if (!monitor.waitForStarted(3000)) return false;
        // It says so once it listens.
        QByteArray said;
        while (!said.contains("member=NameLost") && monitor.waitForReadyRead(5000))
            said += monitor.readAll();
        return said.contains("member=NameLost");
    }
    ~BusListener() {
        monitor.kill();
        monitor.waitForFinished(3000);
    }
    void read() {
        while (monitor.canReadLine()) {
            const QString line = QString::fromUtf8(monitor.readLine()).trimmed();
            if (line.startsWith("signal ")) {
                pending = Signal{};
                pending.service = line.section("sender=", 1).section(' ', 0, 0);
                pending.path = line.section("path=", 1).section(';', 0, 0);
                arguments = 0;
            } else if (arguments == 0 && line.startsWith("string ")) {
                pending.kind = line.section('"', 1, 1);
                ++arguments;
            } else if (arguments == 1 && line.startsWith("int32 ")) {
                pending.detail1 = line.section(' ', 1).toInt();
                ++arguments;
                heard.push_back(pending);
            }
        }
    }

private:
    QProcess monitor;
    Signal pending;
    int arguments = 2;
};

QString AccessibilityBusAddress() {
    const QString set = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (!set.isEmpty()) return set;
    QDBusMessage call = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                       "org.a11y.Bus", "GetAddress");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    return reply.arguments().value(0).toString();
}

// The object a signal's path names in this program (the path ends in its accessible number).
QAccessibleInterface* Named(const Signal& s) {
    const QString id = s.path.section('/', -1);
    bool ok = false;
    const QAccessible::Id number = id.toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(number) : nullptr;
}

class ScreenReaderBus : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "needs xdotool";
        const QString address = AccessibilityBusAddress();
        if (address.isEmpty()) GTEST_SKIP() << "needs an accessibility bus";
        bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, "screen-reader-test"));
        if (!bus->isConnected()) GTEST_SKIP() << "the accessibility bus does not answer";

        form.reset(lintaro::CreateWindows(dialogs).Form1);
        form->outModel()->assign(withTexts({"a", "b", "c"}));
        ASSERT_NO_FATAL_FAILURE(ShowFocused(form.get()));
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            GTEST_SKIP() << "accessibility did not come on";

        if (QStandardPaths::findExecutable("dbus-monitor").isEmpty())
            GTEST_SKIP() << "needs dbus-monitor";
        ASSERT_TRUE(listener.start(address));
        // Registered as a screen reader registers: the program learns that someone listens.
        QDBusMessage registration =
            QDBusMessage::createMethodCall("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                           "org.a11y.atspi.Registry", "RegisterEvent");
        registration << QString("Object:") << QStringList() << QString();
        const QDBusMessage answer = bus->call(registration, QDBus::Block, 5000);
        ASSERT_NE(answer.type(), QDBusMessage::ErrorMessage) << answer.errorMessage().toStdString();
        out = form->findChild<lintaro::SubtitleView*>("OutPrint");
        in = form->findChild<lintaro::SubtitleView*>("InPrint");
        announcer = form->findChild<lintaro::Announcer*>("announcer");
        // The program learns of the new listener from the registry in its own time: until then
        // the focus goes to and fro between the lists, and the events of that are not kept.
        bool sending = false;
        for (int i = 0; i < 40 && !sending; ++i) {
            (i % 2 ? in : out)->setFocus();
            QTest::qWait(250);
            listener.read();
            sending = !listener.heard.empty();
        }
        ASSERT_TRUE(sending) << "the program sends nothing to the bus";
        listener.heard.clear();
    }
    void TearDown() override {
        form.reset();
        if (bus) QDBusConnection::disconnectFromBus("screen-reader-test");
    }

    // Waits for a state change of the kind, to on, from an object that passes the test.
    std::optional<Signal> waitFor(const QString& kind,
                                  const std::function<bool(QAccessibleInterface*)>& from) {
        std::optional<Signal> found;
        (void)QTest::qWaitFor(
            [&] {
                listener.read();
                for (const Signal& s : listener.heard)
                    if (s.kind == kind && s.detail1 == 1 && from(Named(s))) {
                        found = s;
                        return true;
                    }
                return false;
            },
            5000);
        return found;
    }
    // Asks the program over the bus for a property of the object a signal came from, while this
    // thread goes on serving the bus.
    QVariant askOverBus(const Signal& s, const char* method) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(s.service, s.path, "org.a11y.atspi.Accessible", method);
        if (QString(method) == "Name" || QString(method) == "Description") {
            call = QDBusMessage::createMethodCall(s.service, s.path,
                                                  "org.freedesktop.DBus.Properties", "Get");
            call << QString("org.a11y.atspi.Accessible") << QString(method);
        }
        QDBusPendingCallWatcher watcher(bus->asyncCall(call, 5000));
        if (!QTest::qWaitFor([&] { return watcher.isFinished(); }, 6000)) return {};
        const QVariant value = watcher.reply().arguments().value(0);
        return value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
    }

    std::string heardText() const {
        QStringList all;
        for (const Signal& s : listener.heard)
            all << s.kind + ":" + QString::number(s.detail1) + " " + s.path;
        return all.join(", ").toStdString();
    }

    lintaro::ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QDBusConnection> bus;
    BusListener listener;
    lintaro::SubtitleView *in = nullptr, *out = nullptr;
    lintaro::Announcer* announcer = nullptr;
};

TEST_F(ScreenReaderBus, AStatusMessageShowsAsANotificationNamedByIt) {
    form->inModel()->assign(withTexts({"one", "two"}));
    dialogs.answers.push_back(lintaro::MsgAnswer::Yes); // the destination list is replaced
    form->Button3Click();                               // Apply reports in panel 0
    const QString message = form->panelText(0);
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
    const std::optional<Signal> shown =
        waitFor("showing", [&](QAccessibleInterface* from) { return from == notification; });
    ASSERT_TRUE(shown) << heardText();
    EXPECT_EQ(askOverBus(*shown, "Name").toString(), message);
    EXPECT_EQ(askOverBus(*shown, "GetRole").toUInt(), kRoleNotification);
}

TEST_F(ScreenReaderBus, EnteringTheDestinationListFocusesTheSelectedRow) {
    out->selectRow(1);
    in->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return in->hasFocus(); }, 3000));
    listener.read();
    listener.heard.clear();
    out->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return out->hasFocus(); }, 3000));
    const std::optional<Signal> focused = waitFor("focused", [&](QAccessibleInterface* from) {
        return from && from->tableCellInterface() &&
               from->tableCellInterface()->table() == QAccessible::queryAccessibleInterface(out);
    });
    ASSERT_TRUE(focused);
    EXPECT_EQ(Named(*focused)->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(askOverBus(*focused, "Name").toString(), "20");
    // The list around the cell reads the whole row.
    Signal table = *focused;
    table.path = focused->path.section('/', 0, -2) + '/' +
                 QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(out)));
    EXPECT_EQ(askOverBus(table, "Description").toString(), "Row 2 selected: 20, 25, b");
}

TEST_F(ScreenReaderBus, DeleteSaysWhatItDidAndWhatTheFieldsStillHold) {
    QTest::mouseClick(out->viewport(), Qt::LeftButton, Qt::NoModifier,
                      out->visualRect(out->model()->index(0, 1)).center());
    auto* editor = form->findChild<QWidget*>("Besedilo");
    editor->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 3000));
    listener.read();
    listener.heard.clear();
    QTest::keyClick(editor, Qt::Key_Delete, Qt::ControlModifier);
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
    const std::optional<Signal> shown =
        waitFor("showing", [&](QAccessibleInterface* from) { return from == notification; });
    ASSERT_TRUE(shown) << heardText();
    EXPECT_EQ(askOverBus(*shown, "Name").toString().toStdString(),
              "Deleted destination row 1. The edit fields still hold the deleted row. Selected, "
              "not loaded: destination row 1: 20, 25, b");
}

} // namespace
