// Sends a file to, or receives a slot from, a controller through the device
// library. Used with the preloaded simulator to cross a process boundary.
//   hidsim_roundtrip send    <vid> <pid> <file>
//   hidsim_roundtrip receive <vid> <pid> <slot> <file>
#include "ConnectHid.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: send <vid> <pid> <file> | receive <vid> <pid> <slot> <file>\n");
        return 2;
    }
    const int vendorId = args[2].toInt(nullptr, 0);
    const int productId = args[3].toInt(nullptr, 0);
    midi_ctrl::CConnectHidBase connection(0x32, vendorId, productId);
    if (connection.Init() != 0)
        return 3;

    if (args[1] == QLatin1String("send")) {
        QFile file(args[4]);
        if (!file.open(QIODevice::ReadOnly))
            return 4;
        const QByteArray image = file.readAll();
        const int result = connection.Send(0, reinterpret_cast<const unsigned char*>(image.constData()), image.size(), {});
        std::printf("Send=%d\n", result);
        return result == 0 ? 0 : 1;
    }
    if (args[1] == QLatin1String("receive") && args.size() >= 6) {
        std::vector<unsigned char> buffer(64 * 1024);
        int length = static_cast<int>(buffer.size());
        const int result = connection.Receive(0, buffer.data(), length, static_cast<signed char>(args[4].toInt()), {});
        std::printf("Receive=%d length=%d\n", result, length);
        if (result != 0)
            return 1;
        QSaveFile out(args[5]);
        if (!out.open(QIODevice::WriteOnly))
            return 4;
        out.write(reinterpret_cast<const char*>(buffer.data()), length);
        return out.commit() ? 0 : 4;
    }
    return 2;
}
