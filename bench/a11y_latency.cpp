// SPDX-License-Identifier: GPL-3.0-or-later
// How fast a program answers a screen reader: over the AT-SPI accessibility
// bus, finds the application by name, finds a push button by name, then
// reads the button's name at uneven intervals and times each read; last it
// walks the application's whole accessible tree once, as a screen reader
// does on entering a window. Run by bench/a11y.sh.
//
// The reads are sent on a schedule of their own, without waiting for the
// answer to the one before: a read sent only after the last answer would
// land just after the program has processed its messages, never at a
// random moment of its waits.
//
// Prints three lines:
//   get median_ms=.. min_ms=.. max_ms=.. count=..
//   reads_ms .. (each read, in order)
//   walk objects=.. ms=.. complete=yes|no
#include <algorithm>
#include <functional>
#include <cstdio>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// Why the measurement cannot go on; main() says it in one line.
struct Failure {
    QString what;
};

struct Ref {
    QString service;
    QString path;
    bool operator<(const Ref& o) const { return std::tie(service, path) < std::tie(o.service, o.path); }
};

class Bus {
public:
    Bus(QDBusConnection c, int timeoutMs) : c_(std::move(c)), timeoutMs_(timeoutMs) {}

    QDBusMessage call(const Ref& r, const QString& iface, const QString& method, const QVariantList& args = {}) {
        QDBusMessage m = QDBusMessage::createMethodCall(r.service, r.path, iface, method);
        m.setArguments(args);
        QDBusMessage reply = c_.call(m, QDBus::Block, timeoutMs_);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            throw Failure{method + QStringLiteral(" on ") + r.path + QStringLiteral(": ") + reply.errorMessage()};
        return reply;
    }

    static QDBusMessage nameRequest(const Ref& r) {
        QDBusMessage m = QDBusMessage::createMethodCall(
            r.service, r.path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        m.setArguments({kAccessible, QStringLiteral("Name")});
        return m;
    }

    static QString nameIn(const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            throw Failure{QStringLiteral("Get Name: ") + reply.errorMessage()};
        return reply.arguments().at(0).value<QDBusVariant>().variant().toString();
    }

    QString name(const Ref& r) { return nameIn(c_.call(nameRequest(r), QDBus::Block, timeoutMs_)); }

    // Sends without waiting; `done` gets the answer and the ms it took.
    void readName(const Ref& r, std::function<void(const QDBusMessage&, double)> done) {
        QElapsedTimer sent;
        sent.start();
        auto* w = new QDBusPendingCallWatcher(c_.asyncCall(nameRequest(r), timeoutMs_));
        QObject::connect(w, &QDBusPendingCallWatcher::finished, [w, sent, done = std::move(done)] {
            done(w->reply(), static_cast<double>(sent.nsecsElapsed()) / 1e6);
            w->deleteLater();
        });
    }

    QString role(const Ref& r) {
        return call(r, kAccessible, QStringLiteral("GetRoleName")).arguments().at(0).toString();
    }

    std::vector<Ref> children(const Ref& r) {
        const QDBusMessage reply = call(r, kAccessible, QStringLiteral("GetChildren"));
        const QDBusArgument arg = reply.arguments().at(0).value<QDBusArgument>();
        std::vector<Ref> out;
        arg.beginArray();
        while (!arg.atEnd()) {
            QString service;
            QDBusObjectPath path;
            arg.beginStructure();
            arg >> service >> path;
            arg.endStructure();
            out.push_back({service, path.path()});
        }
        arg.endArray();
        return out;
    }

private:
    QDBusConnection c_;
    int timeoutMs_;
};

QDBusConnection AccessibilityBus(int timeoutMs) {
    const QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) throw Failure{QStringLiteral("no session bus (DBUS_SESSION_BUS_ADDRESS)")};
    const QDBusMessage m =
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusMessage reply = session.call(m, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        throw Failure{QStringLiteral("no accessibility bus (org.a11y.Bus): ") + reply.errorMessage()};
    QDBusConnection bus = QDBusConnection::connectToBus(reply.arguments().at(0).toString(), QStringLiteral("a11y"));
    if (!bus.isConnected())
        throw Failure{QStringLiteral("cannot connect to the accessibility bus: ") + bus.lastError().message()};
    return bus;
}

// The application's root among the registry's children; it registers
// shortly after it starts, so this asks until the deadline.
Ref FindApplication(Bus& bus, const QString& app, const QElapsedTimer& since, int limitMs) {
    const Ref registry{QStringLiteral("org.a11y.atspi.Registry"), kRootPath};
    for (;;) {
        for (const Ref& child : bus.children(registry)) {
            try {
                if (bus.name(child) == app) return child;
            } catch (const Failure&) {
                // An application that has gone meanwhile.
            }
        }
        if (since.elapsed() > limitMs)
            throw Failure{QStringLiteral("no application named ") + app + QStringLiteral(" on the accessibility bus")};
        QThread::msleep(200);
    }
}

// Depth first, name before role, stopping at the first match.
bool FindButton(Bus& bus, const Ref& at, const QString& name, std::set<Ref>& seen, Ref& found) {
    if (!seen.insert(at).second) return false;
    if (bus.name(at) == name && bus.role(at) == QStringLiteral("push button")) {
        found = at;
        return true;
    }
    for (const Ref& child : bus.children(at))
        if (FindButton(bus, child, name, seen, found)) return true;
    return false;
}

// What a screen reader asks of every object: its name, its role, its children.
// Returns false when the time ran out first.
bool Walk(Bus& bus, const Ref& at, std::set<Ref>& seen, const QElapsedTimer& clock, qint64 limitMs) {
    if (clock.elapsed() > limitMs) return false;
    if (!seen.insert(at).second) return true;
    bus.name(at);
    bus.role(at);
    for (const Ref& child : bus.children(at))
        if (!Walk(bus, child, seen, clock, limitMs)) return false;
    return true;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int Positive(const QCommandLineParser& p, const char* option, int max) {
    bool ok = false;
    const int v = p.value(QString::fromLatin1(option)).toInt(&ok);
    if (!ok || v < 1 || v > max)
        throw Failure{
            QStringLiteral("--%1 must be a whole number from 1 to %2").arg(QString::fromLatin1(option)).arg(max)};
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addOptions({
        {"app", "The application's accessible name.", "name", "Varno"},
        {"button", "The push button's accessible name.", "name", QStringLiteral("Запустить")},
        {"count", "How many reads are timed.", "n", "50"},
        {"gap-min", "Shortest time between two reads, in ms.", "ms", "50"},
        {"gap-max", "Longest time between two reads, in ms.", "ms", "950"},
        {"find-seconds", "How long to look for the application.", "s", "60"},
        {"walk-seconds", "Where the walk of the whole tree stops.", "s", "120"},
        {"call-timeout", "Longest wait for one answer, in ms.", "ms", "10000"},
    });
    try {
        if (!p.parse(QCoreApplication::arguments())) throw Failure{p.errorText()};
        if (!p.positionalArguments().isEmpty())
            throw Failure{QStringLiteral("unexpected argument ") + p.positionalArguments().first()};
        const int count = Positive(p, "count", 10000);
        const int findMs = Positive(p, "find-seconds", 3600) * 1000;
        const qint64 walkMs = Positive(p, "walk-seconds", 3600) * qint64{1000};
        const int timeoutMs = Positive(p, "call-timeout", 600000);
        const int gapMin = Positive(p, "gap-min", 60000);
        const int gapMax = Positive(p, "gap-max", 60000);
        if (gapMax < gapMin) throw Failure{QStringLiteral("--gap-max is below --gap-min")};
        const QString button = p.value("button");

        QElapsedTimer since;
        since.start();
        Bus bus(AccessibilityBus(timeoutMs), timeoutMs);
        const Ref root = FindApplication(bus, p.value("app"), since, findMs);
        std::set<Ref> seen;
        Ref target;
        if (!FindButton(bus, root, button, seen, target))
            throw Failure{QStringLiteral("no push button named ") + button + QStringLiteral(" in ") + p.value("app")};

        // Uneven gaps, so the reads fall at every phase of the program's own
        // waits; the same gaps every time.
        std::mt19937 gen(20261216);
        std::uniform_int_distribution<int> gap(gapMin, gapMax);
        std::vector<double> ms(static_cast<std::size_t>(count));
        int answered = 0;
        QString wrong;
        QEventLoop loop;
        int at = 0;
        for (int i = 0; i < count; ++i) {
            at += gap(gen);
            QTimer::singleShot(at, Qt::PreciseTimer, [&, i] {
                bus.readName(target, [&, i](const QDBusMessage& reply, double took) {
                    ms[static_cast<std::size_t>(i)] = took;
                    try {
                        const QString got = Bus::nameIn(reply);
                        if (got != button) wrong = QStringLiteral("the button's name read as ") + got;
                    } catch (const Failure& f) {
                        wrong = f.what;
                    }
                    if (++answered == count) loop.quit();
                });
            });
        }
        loop.exec();
        if (!wrong.isEmpty()) throw Failure{wrong};
        std::printf("get median_ms=%.2f min_ms=%.2f max_ms=%.2f count=%d\n", Median(ms),
                    *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), count);
        std::printf("reads_ms");
        for (double v : ms) std::printf(" %.1f", v);
        std::printf("\n");
        std::fflush(stdout);

        seen.clear();
        QElapsedTimer walk;
        walk.start();
        const bool complete = Walk(bus, root, seen, walk, walkMs);
        const double walked = static_cast<double>(walk.nsecsElapsed()) / 1e6;
        std::printf("walk objects=%zu ms=%.1f complete=%s\n", seen.size(), walked, complete ? "yes" : "no");
        return 0;
    } catch (const Failure& f) {
        std::fprintf(stderr, "varno_a11y_latency: %s\n", qPrintable(f.what));
        return 1;
    }
}
