// Reading data files and pictures, side by side in one run:
//  - a large data file (3,000 sections of 10 keys, ~2.8 MB of Windows-1251 Russian text),
//    read and every key looked up in file order;
//  - a mastery-sized file (60 sections), read and 100 lookups in another letter case;
// each with TIniFile, QSettings in IniFormat, inih, and a bare single pass over the bytes that
// only splits lines and "=" (the speed limit: no lookups, no decoding), and that pass decoding
// every value to text as well (the floor for a reader that hands every value out).
//  - decoding a 41 x 43 thumbnail and a 1000 x 800 map with LoadJpeg and with QImage(path).
#include "data/Cp1251.h"
#include "data/JpegLoader.h"
#include "data/TIniFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <ini.h>

#include <cstring>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct DataFile
{
    QString path;
    std::vector<std::pair<QString, QString>> keys; // in file order
    std::vector<std::pair<QString, QString>> lookups;
    qint64 bytes = 0;
};

QTemporaryDir *g_dir = nullptr;
DataFile g_large, g_mastery;
QString g_thumb, g_map;

const QString kWords[] = {u"меч"_s,     u"урон"_s,    u"огня"_s,   u"щит"_s,     u"уровень"_s, u"мастерство"_s,
                          u"лук"_s,     u"стрела"_s,  u"холод"_s,  u"молния"_s,  u"сила"_s,    u"ловкость"_s,
                          u"навык"_s,   u"защита"_s,  u"броня"_s,  u"кольцо"_s,  u"Тарнвейл"_s, u"северный"_s,
                          u"перевал"_s, u"кузнец"_s,  u"зелье"_s,  u"здоровья"_s, u"+15%"_s,   u"10;20;30"_s};

DataFile makeDataFile(const QString &name, int sections, int keysPerSection, unsigned seed)
{
    std::mt19937 rng(seed);
    DataFile file;
    file.path = g_dir->filePath(name);
    const QString keyNames[] = {u"name"_s, u"icon"_s, u"need"_s, u"lvl1"_s, u"lvl2"_s, u"lvl3"_s,
                                u"lvl4"_s, u"lvl5"_s, u"desc"_s, u"note"_s};
    QString text;
    for (int s = 0; s < sections; ++s) {
        const QString section = u"%1/%2"_s.arg(s / 12).arg(s % 12);
        text += u'[' + section + u"]\r\n";
        for (int k = 0; k < keysPerSection; ++k) {
            const QString key = keyNames[k % 10] + (k >= 10 ? QString::number(k) : QString());
            // Mostly short field lists, now and then a description of a few hundred characters.
            const int words = (rng() % 8 == 0) ? 22 + int(rng() % 46) : 2 + int(rng() % 13);
            QString value;
            for (int w = 0; w < words; ++w)
                value += (w ? (rng() % 3 ? u" "_s : u";"_s) : QString()) + kWords[rng() % std::size(kWords)];
            text += key + u'=' + value + u"\r\n";
            file.keys.emplace_back(section, key);
        }
    }
    const QByteArray bytes = Cp1251::encode(text);
    QFile out(file.path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write the benchmark data file");
    file.bytes = bytes.size();
    for (int i = 0; i < 100; ++i) {
        const auto &[section, key] = file.keys[(size_t(i) * 37) % file.keys.size()];
        file.lookups.emplace_back(i % 2 ? section : section.toUpper(), i % 2 ? key.toUpper() : key);
    }
    return file;
}

QString makeJpeg(const QString &name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 rng(7);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 255) / width, (y * 255) / height, int(rng() % 64) + 96);
    }
    const QString path = g_dir->filePath(name);
    if (!image.save(path, "JPG", 90))
        qFatal("cannot write the benchmark picture");
    return path;
}

const DataFile &fileFor(const benchmark::State &state)
{
    return state.range(0) == 0 ? g_large : g_mastery;
}

const std::vector<std::pair<QString, QString>> &lookupsFor(const benchmark::State &state)
{
    return state.range(0) == 0 ? g_large.keys : g_mastery.lookups;
}

void setLabel(benchmark::State &state)
{
    const DataFile &file = fileFor(state);
    state.SetLabel(state.range(0) == 0 ? "3000 sections, every key" : "60 sections, 100 lookups");
    state.SetBytesProcessed(int64_t(state.iterations()) * file.bytes);
}

void BM_TIniFile(benchmark::State &state)
{
    const DataFile &file = fileFor(state);
    const auto &lookups = lookupsFor(state);
    for (auto _ : state) {
        const TIniFile ini(file.path);
        qsizetype total = 0;
        for (const auto &[section, key] : lookups)
            total += ini.ReadString(section, key, QString()).size();
        benchmark::DoNotOptimize(total);
    }
    setLabel(state);
}

void BM_QSettings(benchmark::State &state)
{
    const DataFile &file = fileFor(state);
    const auto &lookups = lookupsFor(state);
    // QSettings keeps parsed files in a process-wide cache; a new time stamp makes it read again.
    QDateTime stamp = QDateTime::currentDateTime();
    std::vector<QString> paths;
    for (const auto &[section, key] : lookups)
        paths.push_back(section + u'/' + key);
    for (auto _ : state) {
        state.PauseTiming();
        stamp = stamp.addSecs(1);
        QFile touched(file.path);
        if (!touched.open(QIODevice::ReadWrite) || !touched.setFileTime(stamp, QFileDevice::FileModificationTime))
            qFatal("cannot touch the benchmark data file");
        touched.close();
        state.ResumeTiming();
        const QSettings settings(file.path, QSettings::IniFormat);
        qsizetype total = 0;
        for (const QString &path : paths)
            total += settings.value(path).toString().size();
        benchmark::DoNotOptimize(total);
    }
    setLabel(state);
}

// inih only calls back with each line, so the values go into a hash map keyed by the
// lower-cased section and key, the first occurrence winning, as its own C++ reader does.
using InihMap = std::unordered_map<std::string, std::string>;

std::string lowered(std::string s)
{
    for (char &c : s)
        c = char(Cp1251::fold(static_cast<unsigned char>(c)));
    return s;
}

int inihHandler(void *user, const char *section, const char *name, const char *value)
{
    std::string key = lowered(std::string(section) + '\0' + name);
    static_cast<InihMap *>(user)->try_emplace(std::move(key), value);
    return 1;
}

void BM_Inih(benchmark::State &state)
{
    const DataFile &file = fileFor(state);
    const auto &lookups = lookupsFor(state);
    const QByteArray path = QFile::encodeName(file.path);
    for (auto _ : state) {
        InihMap values;
        if (ini_parse(path.constData(), inihHandler, &values) < 0)
            qFatal("inih cannot read the benchmark data file");
        qsizetype total = 0;
        for (const auto &[section, key] : lookups) {
            const QByteArray s = Cp1251::encode(section), k = Cp1251::encode(key);
            const auto it = values.find(lowered(std::string(s.constData(), size_t(s.size())) + '\0' + k.constData()));
            if (it != values.end())
                total += Cp1251::decode(it->second.data(), qsizetype(it->second.size())).size();
        }
        benchmark::DoNotOptimize(total);
    }
    setLabel(state);
}

// The speed limit: read the bytes and split them into lines and at "=", nothing more.
void BM_SinglePass(benchmark::State &state)
{
    const DataFile &file = fileFor(state);
    for (auto _ : state) {
        QFile in(file.path);
        if (!in.open(QIODevice::ReadOnly))
            qFatal("cannot read the benchmark data file");
        const QByteArray bytes = in.readAll();
        const char *p = bytes.constData(), *end = p + bytes.size();
        qsizetype values = 0;
        while (p < end) {
            const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
            const char *lineEnd = nl ? nl : end;
            if (const char *eq = static_cast<const char *>(std::memchr(p, '=', size_t(lineEnd - p))))
                values += lineEnd - eq;
            p = lineEnd + 1;
        }
        benchmark::DoNotOptimize(values);
    }
    setLabel(state);
}

// The single pass that also decodes every value, as reading every key must at least do.
void BM_SinglePassDecode(benchmark::State &state)
{
    const DataFile &file = fileFor(state);
    for (auto _ : state) {
        QFile in(file.path);
        if (!in.open(QIODevice::ReadOnly))
            qFatal("cannot read the benchmark data file");
        const QByteArray bytes = in.readAll();
        const char *p = bytes.constData(), *end = p + bytes.size();
        qsizetype values = 0;
        while (p < end) {
            const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
            const char *lineEnd = nl ? nl : end;
            if (const char *eq = static_cast<const char *>(std::memchr(p, '=', size_t(lineEnd - p)))) {
                const char *valueEnd = lineEnd > eq + 1 && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
                values += Cp1251::decode(eq + 1, valueEnd - eq - 1).size();
            }
            p = lineEnd + 1;
        }
        benchmark::DoNotOptimize(values);
    }
    setLabel(state);
}

void BM_LoadJpeg(benchmark::State &state)
{
    const QString &path = state.range(0) == 0 ? g_thumb : g_map;
    for (auto _ : state) {
        const QImage image = LoadJpeg(path);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(state.range(0) == 0 ? "41 x 43" : "1000 x 800");
}

void BM_QImagePath(benchmark::State &state)
{
    const QString &path = state.range(0) == 0 ? g_thumb : g_map;
    for (auto _ : state) {
        const QImage image(path);
        if (image.isNull())
            qFatal("QImage cannot read the benchmark picture");
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(state.range(0) == 0 ? "41 x 43" : "1000 x 800");
}

} // namespace

BENCHMARK(BM_TIniFile)->ArgName("mastery")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QSettings)->ArgName("mastery")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Inih)->ArgName("mastery")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SinglePass)->ArgName("mastery")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SinglePassDecode)->ArgName("mastery")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadJpeg)->ArgName("map")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QImagePath)->ArgName("map")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // QImage finds its JPEG plugin through the application
    QTemporaryDir dir;
    g_dir = &dir;
    g_large = makeDataFile(u"large.inf"_s, 3000, 10, 1);
    g_mastery = makeDataFile(u"Sword.inf"_s, 60, 10, 2);
    g_thumb = makeJpeg(u"thumb.jpg"_s, 41, 43);
    g_map = makeJpeg(u"map.jpg"_s, 1000, 800);
    std::printf("data file: %lld bytes, mastery file: %lld bytes\n", static_cast<long long>(g_large.bytes),
                static_cast<long long>(g_mastery.bytes));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
