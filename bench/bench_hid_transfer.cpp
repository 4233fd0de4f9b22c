// Host-side cost per USB report of a three-block preset upload and download
// through the linked simulator, with no modelled latency and the default log
// level. A real transfer is bounded by one report per 1 ms USB frame, so the
// host should stay far below that (goal: under 5 microseconds per report).
#include "ConnectHid.h"
#include "HidSim.h"
#include "LogHelper.h"

#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kVid = 0x0218;
constexpr int kPid = 0x0101;
constexpr int kImageLength = 3 * 512;

// Reports exchanged by one operation: everything written plus every reply read.
int ReportsOf(const std::vector<hidsim::LogEntry>& log)
{
    int reports = 0;
    for (const hidsim::LogEntry& e : log)
        reports += (e.kind == hidsim::LogEntry::Write || e.kind == hidsim::LogEntry::Read) ? 1 : 0;
    return reports;
}

int SetUpController()
{
    hidsim::Reset();
    hidsim::ControllerSetup ctl;
    ctl.vendorId = kVid;
    ctl.productId = kPid;
    ctl.slotCount = 1;
    ctl.images.assign(1, hidsim::Bytes(kImageLength, 0x5A));
    return hidsim::AddController(ctl);
}

template <typename Operation>
void Measure(benchmark::State& state, Operation operation)
{
    SetUpController();
    midi_ctrl::CConnectHidBase connection(0x32, kVid, kPid);
    connection.Init();
    // One counted run finds the number of reports; the timed runs keep no packet log.
    hidsim::ClearLog();
    if (operation(connection) != 0) {
        state.SkipWithError("transfer failed");
        return;
    }
    const int reports = ReportsOf(hidsim::PacketLog());
    hidsim::SetPacketLogEnabled(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(operation(connection));
    state.counters["reports"] = reports;
    state.counters["s_per_report"] = benchmark::Counter(reports, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Upload3Blocks(benchmark::State& state)
{
    const std::vector<unsigned char> image(kImageLength, 0xA5);
    Measure(state, [&image](midi_ctrl::CConnectHidBase& c) { return c.Send(0, image.data(), kImageLength, {}); });
}

void BM_Download3Blocks(benchmark::State& state)
{
    std::vector<unsigned char> buffer(kImageLength);
    Measure(state, [&buffer](midi_ctrl::CConnectHidBase& c) {
        int length = kImageLength;
        return c.Receive(0, buffer.data(), length, 0, [](int) {});
    });
}

BENCHMARK(BM_Upload3Blocks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Download3Blocks)->Unit(benchmark::kMicrosecond);

// Prints the per-report figure of every run in nanoseconds after the table.
class PerReportReporter : public benchmark::ConsoleReporter
{
public:
    PerReportReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto it = run.counters.find("s_per_report");
            if (it != run.counters.end())
                m_figures[run.benchmark_name()] = it->second.value * 1e9;
        }
    }
    void Summarise() const
    {
        for (const auto& [name, ns] : m_figures)
            std::printf("%s: %.1f ns/report (goal < 5000 ns: %s)\n", name.c_str(), ns, ns < 5000 ? "met" : "missed");
    }

private:
    std::map<std::string, double> m_figures;
};

void QuietMessages(QtMsgType, const QMessageLogContext&, const QString&)
{
}

} // namespace

int main(int argc, char** argv)
{
    // The logger still formats its level-4 lines; only the console echo is silenced.
    qInstallMessageHandler(QuietMessages);
    benchmark::Initialize(&argc, argv);
    PerReportReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summarise();
    benchmark::Shutdown();
    return 0;
}
