/*
 * Builds the bug-report text, one "Name: value" line each, from Qt's system information,
 * /proc/cpuinfo, sysconf and the screen list, plus audio facts handed in by the caller. Helpers in
 * the anonymous namespace format the processor, memory and screen values, and CpuModelFrom pulls
 * the model out of any cpuinfo text.
 */
#include "app/system_report.h"

#include "common/qt_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QSysInfo>
#include <QThread>

#include <unistd.h>

namespace grelk {

namespace {

QString ProcessorText() {
    QFile file(QStringLiteral("/proc/cpuinfo"));
    QString model;
    // The first processor's lines are enough; the file is never read whole.
    if (file.open(QIODevice::ReadOnly))
        model = CpuModelFrom(QString::fromUtf8(file.read(64 * 1024)));
    // Falls back to the architecture name, such as "x86_64", when the file cannot be opened or
    // names no model.
    if (model.isEmpty()) model = QSysInfo::currentCpuArchitecture();
    return QCoreApplication::translate("SystemReport", "%1, %2 logical processors")
        .arg(model)
        .arg(QThread::idealThreadCount());
}

QString MemoryText() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for a value it cannot report, and either value being zero or less gives
    // "unknown" instead of a size.
    if (pages <= 0 || pageSize <= 0) return QCoreApplication::translate("SystemReport", "unknown");
    // Multiplied as doubles so that pages times page size cannot overflow long. For example,
    // 4,000,000 pages of 4096 bytes are 16,384,000,000 bytes, shown as "15.3 GB" in binary
    // gigabytes with one decimal.
    const double bytes = static_cast<double>(pages) * static_cast<double>(pageSize);
    return QCoreApplication::translate("SystemReport", "%1 GB")
        .arg(bytes / (1024.0 * 1024.0 * 1024.0), 0, 'f', 1);
}

QString ScreenText(const QScreen& screen) {
    const QSize size = screen.size();
    // Physical pixels are the logical size times the ratio, rounded, so 1280 × 800 at scale 1.5
    // reports 1920 × 1200 pixels.
    const qreal scale = screen.devicePixelRatio();
    return QCoreApplication::translate("SystemReport",
                                       "%1, %2 \u00D7 %3, scale %4 (%5 \u00D7 %6 pixels)")
        .arg(screen.name().isEmpty() ? QCoreApplication::translate("SystemReport", "unnamed")
                                     : screen.name())
        .arg(size.width())
        .arg(size.height())
        .arg(scale)
        .arg(qRound(size.width() * scale))
        .arg(qRound(size.height() * scale));
}

} // namespace

QString CpuModelFrom(const QString& cpuInfo) {
    // x86 names it "model name"; ARM's kernels name the core in "Processor" or "cpu model".
    for (const QString& line : cpuInfo.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // Lines with no colon, such as the blank line between processors, are skipped.
        if (colon < 0) continue;
        const QString key = line.left(colon).trimmed();
        if (key == QLatin1String("model name") || key == QLatin1String("Processor") ||
            key == QLatin1String("cpu model")) {
            // simplified() trims the value and collapses inner runs of whitespace. A matching key
            // with an empty value does not end the search, so a later line can still give the
            // model.
            QString value = line.mid(colon + 1).simplified();
            if (!value.isEmpty()) return value;
        }
    }
    return {};
}

QString SystemReport(const FactLines& audio) {
    QStringList lines;
    const auto add = [&lines](const QString& name, const QString& value) {
        lines << name + QStringLiteral(": ") + value;
    };
    const QString version = QCoreApplication::applicationVersion();
    add(QCoreApplication::translate("SystemReport", "Game"),
        QStringLiteral("Grelk!") + (version.isEmpty() ? QString() : QLatin1Char(' ') + version));
    add(QCoreApplication::translate("SystemReport", "Operating system"),
        QSysInfo::prettyProductName());
    add(QCoreApplication::translate("SystemReport", "Kernel"),
        QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion());
    add(QCoreApplication::translate("SystemReport", "Processor"), ProcessorText());
    add(QCoreApplication::translate("SystemReport", "Memory"), MemoryText());
    add(QStringLiteral("Qt"),
        QStringLiteral("%1 (%2)").arg(QLatin1String(qVersion()), QGuiApplication::platformName()));
    // Audio facts are added in the caller's order, untranslated, and only an empty list adds the
    // fallback Audio line.
    for (const auto& [name, value] : audio)
        add(ToQString(name), ToQString(value));
    if (audio.empty())
        add(QCoreApplication::translate("SystemReport", "Audio"),
            QCoreApplication::translate("SystemReport", "no audio output"));
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (qsizetype index = 0; index < screens.size(); ++index)
        add(QCoreApplication::translate("SystemReport", "Screen %1").arg(index + 1),
            ScreenText(*screens[index]));
    return lines.join(QLatin1Char('\n'));
}

} // namespace grelk
