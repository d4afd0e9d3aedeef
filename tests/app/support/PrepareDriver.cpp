// A test program's life around PrepareProgram, for a test that runs it as a process of its own:
//   prepare_driver <program folder>
// It makes the application object, prepares the program in that folder and lets the application
// object go while the skin pictures' worker is inside the read of its first picture: the PNG and PPM
// pictures are read here by an image plugin of the driver's own, which holds the first read until
// then and 300 ms longer, and answers the others at once. Nothing waits for the worker, as in a test
// that just returns from main(). Once the application object is gone it prints
// "pictures begun: <n>", the reads the worker had begun by then, and returns 0. (The main thread's
// reads are answered at once and not counted.)
#include "core/StartUp.h"

#include <QApplication>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QtPlugin>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

std::thread::id mainThread;
std::atomic<int> begun{0};
std::atomic<bool> firstBegun{false};
std::atomic<bool> applicationGoing{false};

class SlowPicture : public QImageIOHandler {
public:
    bool canRead() const override { return true; }
    bool read(QImage* image) override {
        if (std::this_thread::get_id() != mainThread && ++begun == 1) {
            firstBegun = true;
            while (!applicationGoing)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        *image = QImage(1, 1, QImage::Format_RGB32);
        image->fill(Qt::white);
        return true;
    }
};

} // namespace

class SlowPictures : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "SlowPictures.json")

public:
    Capabilities capabilities(QIODevice*, const QByteArray& format) const override {
        return format == "png" || format == "ppm" ? CanRead : Capabilities();
    }
    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override {
        auto* handler = new SlowPicture;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

Q_IMPORT_PLUGIN(SlowPictures)

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    mainThread = std::this_thread::get_id();
    auto* app = new QApplication(argc, argv);
    PrepareProgram(QString::fromLocal8Bit(argv[1]));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!firstBegun) {
        if (std::chrono::steady_clock::now() > deadline)
            return 3;   // no picture read on the worker
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    applicationGoing = true;
    delete app;
    std::printf("pictures begun: %d\n", begun.load());
    std::fflush(stdout);
    return 0;
}

#include "PrepareDriver.moc"
