// Resident memory in long use: the program's real start-up, then readings and Back in
// turn through the real windows, each step started from the main event loop as a click
// would be and the next one only once its window has been painted. Prints one line per
// checkpoint, then ends by the program's one way out:
//   memory <readings> <resident KiB> <heap in use KiB> <widgets> <objects>
// Run by bench/run, never by the test suite.
//   bench_memory [checkpoint...]     default: 50 500 1000
#include "PaintWatch.h"
#include "Windows.h"
#include "app/Application.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmFarewell/frmFarewell.h"
#include "forms/frmMain/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>
#include <vector>

QT_BEGIN_NAMESPACE
// Qt's hooks for tools that follow objects (as debuggers' helpers do): slot 3 is called
// for every object created, slot 4 for every object destroyed.
extern Q_CORE_EXPORT quintptr qtHookData[];
QT_END_NAMESPACE

namespace {

constexpr int kPaintTimeoutMs = 5000;

std::vector<int> g_checkpoints{50, 500, 1000};
long long g_liveObjects = 0;

void objectAdded(QObject *)
{
    ++g_liveObjects;
}
void objectRemoved(QObject *)
{
    --g_liveObjects;
}

long residentKiB()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long heapInUseKiB()
{
    const struct mallinfo2 heap = mallinfo2();
    return long((heap.uordblks + heap.hblkhd) / 1024);
}

// Readings and Back in turn. Each step is a queued call, so it runs from the main event
// loop like a click, and whatever a closed window left to delete later is deleted
// before the next step.
class Run
{
public:
    void start() { next(); }

private:
    void next()
    {
        if (m_readings > 0 && !m_onReading) {
            if (std::ranges::find(g_checkpoints, m_readings) != g_checkpoints.end())
                report();
            // The farewell window, loaded hidden by the last Back, ends the program.
            if (m_readings >= g_checkpoints.back())
                findFarewellWindow()->close();
        }
        m_onReading = !m_onReading;
        if (m_onReading)
            step(isWindow<frmDisplay>, [this] { reading(); });
        else
            step(isWindow<frmMain>, [] { clickButton(shownWindow<frmDisplay>(), "cmdBack"); });
    }

    void reading()
    {
        frmMain *input = shownWindow<frmMain>();
        // Each month's reading has other pictures and texts, so a run sees them all.
        input->findChild<QComboBox *>(QStringLiteral("cboMonth"))->setCurrentIndex(m_readings % 12);
        clickButton(input, "cmdCalculate");
        ++m_readings;
    }

    void step(PaintWatch::Match painted, std::function<void()> action)
    {
        auto *timeout = new QTimer(qApp);
        timeout->setSingleShot(true);
        QObject::connect(timeout, &QTimer::timeout, timeout, [] {
            std::fprintf(stderr, "a window was not painted in time\n");
            std::_Exit(1);
        });
        PaintWatch::arm(std::move(painted), [this, timeout](QWidget *) {
            timeout->stop();
            timeout->deleteLater();
            QTimer::singleShot(0, qApp, [this] { next(); });
        });
        timeout->start(kPaintTimeoutMs);
        QTimer::singleShot(0, qApp, std::move(action));
    }

    static frmFarewell *findFarewellWindow()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *farewell = qobject_cast<frmFarewell *>(window))
                return farewell;
        }
        return nullptr;
    }

    void report() const
    {
        std::printf("memory %d %ld %ld %lld %lld\n", m_readings, residentKiB(), heapInUseKiB(),
                    qlonglong(QApplication::allWidgets().size()), g_liveObjects);
        std::fflush(stdout);
    }

    int m_readings = 0;
    bool m_onReading = false;
};

// Runs inside the application object's constructor, before the start-up sequence: the
// run begins once the input window has first been painted.
void readAfterStartUp()
{
    PaintWatch::arm(isWindow<frmMain>, [](QWidget *) {
        shownWindow<frmMain>()
            ->findChild<QLineEdit *>(QStringLiteral("txtName"))
            ->setText(QStringLiteral("Ada"));
        static Run run;
        run.start();
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(readAfterStartUp)

int main(int argc, char *argv[])
{
    std::vector<int> checkpoints;
    for (int i = 1; i < argc; ++i)
        checkpoints.push_back(std::atoi(argv[i]));
    if (!checkpoints.empty()) {
        std::ranges::sort(checkpoints);
        g_checkpoints = checkpoints;
    }
    qtHookData[3] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[4] = reinterpret_cast<quintptr>(&objectRemoved);
    // The checkpoints are this benchmark's, not the program's.
    return runVelarune(1, argv);
}
