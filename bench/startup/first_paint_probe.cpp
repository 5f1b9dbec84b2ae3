// Preloaded into a Qt program: when the first paint has been drawn, writes the wall-clock time
// in nanoseconds and the peak resident set size in kB to the file named by STARTUP_PROBE_OUT,
// then ends the program at once.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <ctime>
#include <unistd.h>

namespace {
qint64 peakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

class Probe : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Runs once the whole window's paint has been drawn and flushed.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                const qint64 ns = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
                QFile out(QString::fromLocal8Bit(qgetenv("STARTUP_PROBE_OUT")));
                if (out.open(QIODevice::WriteOnly))
                    out.write(QByteArray::number(ns) + ' ' + QByteArray::number(peakRssKb()) + '\n');
                out.close();
                _exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

void install()
{
    QCoreApplication::instance()->installEventFilter(new Probe);
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
