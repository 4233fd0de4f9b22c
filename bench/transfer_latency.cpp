// Wall time of a three-block preset download (Receive) and upload (Send)
// through the preloaded simulated controller with a modelled latency per
// report, against the bound USB sets: one report per 1 ms frame, so a
// transfer cannot take less than (reports written + replies read) x 1 ms.
// Run it through bench/transfer_latency.sh, which preloads the simulator.
//   transfer_latency [repeats]
#include "ConnectHid.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <hidapi.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using WriteFn = int (*)(hid_device*, const unsigned char*, size_t);
using ReadFn = int (*)(hid_device*, unsigned char*, size_t, int);

constexpr int kVid = 0x0218;
constexpr int kPid = 0x0101;
constexpr int kImageLength = 3 * 512;
constexpr double kFrameMs = 1.0;

WriteFn g_nextWrite = nullptr;
ReadFn g_nextRead = nullptr;
long g_reports = 0;
long g_emptyReads = 0;

// The next definition of a hidapi function, which must be the preloaded
// simulator's: this program never talks to a real controller.
void* NextHidFunction(const char* name)
{
    void* next = dlsym(RTLD_NEXT, name);
    Dl_info info {};
    if (!next || !dladdr(next, &info) || !info.dli_fname || !std::strstr(info.dli_fname, "hidsim_preload")) {
        std::fprintf(stderr, "%s does not come from the preloaded simulator (%s): run bench/transfer_latency.sh\n", name,
                     next && info.dli_fname ? info.dli_fname : "not found");
        std::exit(2);
    }
    return next;
}

void QuietMessages(QtMsgType, const QMessageLogContext&, const QString&)
{
}

struct Figures
{
    long reports = 0;
    long emptyReads = 0;
    std::vector<double> wallMs;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Figures Run(int repeats, const std::function<int()>& operation)
{
    Figures figures;
    for (int i = 0; i < repeats; ++i) {
        g_reports = 0;
        g_emptyReads = 0;
        const Clock::time_point start = Clock::now();
        const int result = operation();
        const Clock::time_point end = Clock::now();
        if (result != 0) {
            std::fprintf(stderr, "transfer failed: %d\n", result);
            std::exit(1);
        }
        // Every repeat exchanges the same reports; a difference is a fault.
        if (i > 0 && (g_reports != figures.reports || g_emptyReads != figures.emptyReads)) {
            std::fprintf(stderr, "report count changed between repeats\n");
            std::exit(1);
        }
        figures.reports = g_reports;
        figures.emptyReads = g_emptyReads;
        figures.wallMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    return figures;
}

void Print(const char* name, const Figures& f)
{
    const double bound = static_cast<double>(f.reports) * kFrameMs;
    const double median = Median(f.wallMs);
    const double best = *std::min_element(f.wallMs.begin(), f.wallMs.end());
    std::printf("%-22s %8ld %10.0f %10.1f %10.1f %7.3f %7.3f\n", name, f.reports, bound, median, best, median / bound,
                best / bound);
    if (f.emptyReads)
        std::printf("  (%ld reads found no reply)\n", f.emptyReads);
}

} // namespace

// Counting wrappers: the device library's calls land here and go on to the
// simulator. The count costs nanoseconds against the millisecond per report.
extern "C" int hid_write(hid_device* device, const unsigned char* data, size_t length)
{
    const int result = g_nextWrite(device, data, length);
    if (result > 0)
        ++g_reports;
    return result;
}

extern "C" int hid_read_timeout(hid_device* device, unsigned char* data, size_t length, int milliseconds)
{
    const int result = g_nextRead(device, data, length, milliseconds);
    if (result > 0)
        ++g_reports;
    else if (result == 0)
        ++g_emptyReads;
    return result;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The logger still formats its lines; only the console echo is silenced.
    qInstallMessageHandler(QuietMessages);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    g_nextWrite = reinterpret_cast<WriteFn>(NextHidFunction("hid_write"));
    g_nextRead = reinterpret_cast<ReadFn>(NextHidFunction("hid_read_timeout"));

    midi_ctrl::CConnectHidBase connection(0x32, kVid, kPid);
    if (connection.Init() != 0) {
        std::fprintf(stderr, "hid_init failed\n");
        return 1;
    }
    std::vector<unsigned char> buffer(kImageLength);
    const std::vector<unsigned char> image(kImageLength, 0xA5);
    const Figures receive = Run(repeats, [&] {
        int length = kImageLength;
        const int result = connection.Receive(0, buffer.data(), length, 0, [](int) {});
        return result != 0 ? result : length == kImageLength ? 0 : -100;
    });
    const Figures send = Run(repeats, [&] { return connection.Send(0, image.data(), kImageLength, [](int) {}); });

    // What the modelled latency alone costs: one 1 ms sleep per report, as
    // the simulator sleeps, with no protocol work around it.
    const Figures sleeps = Run(repeats, [&] {
        for (long i = 0; i < send.reports; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        g_reports = send.reports;
        return 0;
    });

    std::printf("repeats: %d; bound = reports x %.0f ms\n", repeats, kFrameMs);
    std::printf("%-22s %8s %10s %10s %10s %7s %7s\n", "transfer", "reports", "bound ms", "median ms", "best ms", "ratio",
                "best");
    Print("receive, 3 blocks", receive);
    Print("send, 3 blocks", send);
    Print("sleeps only (send)", sleeps);
    return 0;
}
