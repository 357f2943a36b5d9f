/*
 * Gathers what the system tabs show: memory, kernel and processor facts, the clock, the time zone
 * and the mounted volumes. Most of it comes from text files under /proc and /sys, the rest from
 * system calls and Qt. Parsing is kept apart from reading: the parse functions take the bytes of a
 * file, and the read functions fetch them and supply fallbacks, so an unreadable file leads to a
 * default and not to an error. For volumes, listVolumes() gives the entries, while driveKindOf()
 * and queryVolume() are separate steps for one volume at a time.
 */
#include "info/system_facts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>
#include <QTimeZone>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/timex.h>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace {

// A file that cannot be opened gives an empty array, which the parsers treat like a text without
// the wanted key.
QByteArray readProcFile(const QString& path) {
    QFile file(path);
    // /proc files report a size of 0: read until the end.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The number after "key:" on its own line, or nullopt.
std::optional<std::uint64_t> fieldValue(const QByteArray& text, const QByteArray& key) {
    // The first line with the key decides: if its value is no number the search ends there with
    // nullopt.
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(key + ':'))
            continue;
        // simplified() squeezes the padding, so "MemTotal:   16384 kB" splits into "16384" and
        // "kB" and gives 16384 * 1024 = 16777216 bytes. A value without that unit is returned as
        // it stands.
        const QList<QByteArray> parts = line.mid(key.size() + 1).simplified().split(' ');
        bool ok = false;
        const std::uint64_t value = parts.value(0).toULongLong(&ok);
        if (!ok)
            return std::nullopt;
        const bool kilobytes = parts.size() > 1 && parts[1].toLower() == "kb";
        return kilobytes ? value * 1024 : value;
    }
    return std::nullopt;
}

// The user address space of this architecture, in bytes: what the process may
// map when no limit is set.
std::uint64_t userAddressSpace() {
    // A 32-bit process gets 3 GiB, the usual share left to it by the kernel.
    if constexpr (sizeof(void*) == 4)
        return std::uint64_t(3) << 30;
#if defined(__x86_64__) || defined(__aarch64__)
    // 2^47 bytes, or 128 TiB.
    return std::uint64_t(1) << 47;
#else
    // 2^39 bytes, or 512 GiB.
    return std::uint64_t(1) << 39;
#endif
}

} // namespace

// The total is required, since nothing can be said without it. MemAvailable counts memory the
// kernel could reclaim; where it is absent, MemFree stands in and reads lower. If both are missing
// the available amount is 0, and it is capped at the total so that a free share worked out from
// the two stays within 0 to 1.
std::optional<PhysicalMemory> parseMeminfo(const QByteArray& text) {
    const auto total = fieldValue(text, "MemTotal");
    if (!total)
        return std::nullopt;
    auto available = fieldValue(text, "MemAvailable");
    if (!available)
        available = fieldValue(text, "MemFree");
    return PhysicalMemory{*total, std::min(*total, available.value_or(0))};
}

std::optional<std::uint64_t> parseVmSize(const QByteArray& text) {
    return fieldValue(text, "VmSize");
}

// Physical memory comes from /proc/meminfo, or from sysinfo() when that gives no total. Virtual
// memory is the address space of this process, not of the machine: its total is what the process
// may map, and what it has mapped already is taken off.
MemoryStatus readMemoryStatus() {
    MemoryStatus status;
    if (const auto physical = parseMeminfo(readProcFile("/proc/meminfo"))) {
        status.totalPhysical = physical->total;
        status.availablePhysical = physical->available;
    } else {
        struct sysinfo info {};
        if (sysinfo(&info) == 0) {
            // The counts are in units of mem_unit bytes; widening before the multiplication keeps
            // large amounts from overflowing where long has 32 bits.
            status.totalPhysical = std::uint64_t(info.totalram) * info.mem_unit;
            status.availablePhysical = std::uint64_t(info.freeram) * info.mem_unit;
        }
    }
    std::uint64_t total = userAddressSpace();
    struct rlimit limit {};
    // A limit on the address space can lower the total but not raise it above what the
    // architecture offers.
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        total = std::min<std::uint64_t>(total, limit.rlim_cur);
    const std::uint64_t used = parseVmSize(readProcFile("/proc/self/status")).value_or(0);
    status.totalVirtual = total;
    // The values are unsigned, so a plain subtraction would wrap to a huge number if more were
    // mapped than the limit allows. With a limit of 4 GiB and 1 GiB mapped, 3 GiB are available.
    status.availableVirtual = used < total ? total - used : 0;
    return status;
}

// The keys are tried in order of preference, each over the whole text, so "model name" wins even
// if another key stands on an earlier line. Names must match exactly, case included: the numeric
// "model" line of x86 is not taken for "Model". An empty value is passed over.
QString parseCpuModel(const QByteArray& cpuinfo) {
    for (const char* key : {"model name", "Model", "Hardware", "cpu model", "Processor"}) {
        for (const QByteArray& line : cpuinfo.split('\n')) {
            const int colon = line.indexOf(':');
            if (colon < 0 || line.left(colon).trimmed() != key)
                continue;
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (!value.isEmpty())
                return QString::fromUtf8(value);
        }
    }
    return {};
}

SystemFacts readSystemFacts() {
    SystemFacts facts;
    facts.computerName = QSysInfo::machineHostName();
    struct utsname names {};
    if (uname(&names) == 0) {
        facts.kernelName = QString::fromUtf8(names.sysname);
        facts.kernelRelease = QString::fromUtf8(names.release);
        // The bare architecture, such as "x86_64", stays as the name if /proc/cpuinfo names no
        // model below.
        facts.processorName = QString::fromUtf8(names.machine);
    }
    facts.pageSize = sysconf(_SC_PAGESIZE);
    const QByteArray minAddress = readProcFile("/proc/sys/vm/mmap_min_addr").trimmed();
    bool ok = false;
    // An unreadable setting and a setting of 0 both fall back to the page size, or to 4096 if that
    // is unknown too. The highest address likewise leaves one page free: 2^47 - 4096 - 1 is
    // 7FFFFFFFEFFF in hex.
    facts.lowestAddress = minAddress.toULongLong(&ok);
    if (!ok || facts.lowestAddress == 0)
        facts.lowestAddress = std::uint64_t(facts.pageSize > 0 ? facts.pageSize : 4096);
    // The last byte below the top guard page of the user address space.
    facts.highestAddress =
        userAddressSpace() - std::uint64_t(facts.pageSize > 0 ? facts.pageSize : 4096) - 1;
    // sysconf() gives -1 when it cannot tell, and then the C++ library's count is used, which may
    // itself be 0.
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    facts.processors = online > 0 ? int(online) : int(std::thread::hardware_concurrency());
    const QString model = parseCpuModel(readProcFile("/proc/cpuinfo"));
    if (!model.isEmpty())
        facts.processorName = model;
    return facts;
}

QString systemReport(const SystemFacts& f) {
    // major.minor.build of the kernel's release ("6.1.0-18-amd64" gives 6, 1, 0).
    const QStringList numbers = f.kernelRelease.section('-', 0, 0).split('.');
    // A missing or non-numeric part counts as 0: value() gives an empty string past the end of the
    // list, and toLongLong() gives 0 for it. So "6.8" reports build 0.
    auto number = [&](int i) { return numbers.value(i).toLongLong(); };
    // The leading blanks are part of the translated strings, so changing them here breaks the
    // match with existing translations. The mask on the build keeps its low 16 bits: 65537 would
    // show as 1.
    const QStringList lines = {
        QString(),
        QString(),
        QCoreApplication::translate("SystemFacts", " Computer-name: ") + f.computerName,
        QCoreApplication::translate("SystemFacts", " Platform name: ") +
            (f.kernelName.isEmpty() ? QString() : " " + f.kernelName + " " + f.kernelRelease),
        QCoreApplication::translate("SystemFacts", "    Major Version: ") + formatStr(number(0)),
        QCoreApplication::translate("SystemFacts", "    Minor Version: ") + formatStr(number(1)),
        QCoreApplication::translate("SystemFacts", "    Build: ") + formatStr(number(2) & 0xFFFF),
        QCoreApplication::translate("SystemFacts", " Page size is: ") + formatStr(f.pageSize) +
            QCoreApplication::translate("SystemFacts", " bytes"),
        QCoreApplication::translate("SystemFacts", " Lowest memory address is at: &H") +
            formatHex(f.lowestAddress),
        QCoreApplication::translate("SystemFacts", " Highest memory address is at: &H") +
            formatHex(f.highestAddress),
        QCoreApplication::translate("SystemFacts", " Number of processors in your PC: ") +
            formatStr(f.processors),
        QCoreApplication::translate("SystemFacts", " Processor type & ID#: ") +
            (f.processorName.isEmpty()
                 ? QCoreApplication::translate("SystemFacts", "Unknown processor type")
                 : f.processorName),
    };
    return lines.join(QStringLiteral("\r\n"));
}

// If the call fails, the struct is returned with its defaults.
ClockAdjustment readClockAdjustment() {
    ClockAdjustment adjustment;
    struct timex tx {};
    tx.modes = 0; // read only
    // Success is not just 0: the call returns the clock's state, which is positive for a clock
    // that is not synchronised, and the fields are filled in then too.
    if (adjtimex(&tx) < 0)
        return adjustment;
    // freq is the frequency correction in parts per million with 16 fraction bits.
    const long long incrementNs = static_cast<long long>(tx.tick) * 1000;
    // The tick is in microseconds, so the usual 10000 makes an increment of 10000000 ns. A freq of
    // 6553600 is 100 ppm, which adds 1000 ns and gives an adjustment of 10001000.
    const double ppm = double(tx.freq) / 65536.0;
    adjustment.incrementNs = incrementNs;
    adjustment.adjustmentNs = incrementNs + static_cast<long long>(incrementNs * ppm / 1e6);
    // Neither a frequency correction nor a pending offset: the clock runs as it ticks.
    adjustment.disabled = tx.freq == 0 && tx.offset == 0;
    return adjustment;
}

// A result of 0 also stands for a failed call.
std::int64_t uptimeSeconds() {
    struct sysinfo info {};
    if (sysinfo(&info) == 0)
        return info.uptime;
    return 0;
}

ZoneFacts readZoneFacts() {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime now = QDateTime::currentDateTime();
    ZoneFacts facts;
    // The bias is what must be added to local time to reach UTC, hence the minus: an offset of
    // 3600 seconds gives -60, one of -18000 gives 300. It uses the standard offset, so daylight
    // time does not change it.
    facts.biasMinutes = -zone.standardTimeOffset(now) / 60;
    facts.standardName = zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName);
    facts.daylightName = zone.hasDaylightTime()
                             ? zone.displayName(QTimeZone::DaylightTime, QTimeZone::LongName)
                             : facts.standardName;
    return facts;
}

// A volume mounted at /data with the label Backup reads "/data [Backup]".
QString VolumeEntry::listText() const {
    return label.isEmpty() ? rootPath : rootPath + " [" + label + "]";
}

namespace {

// A mount table field: blanks, tabs, new lines and backslashes come as \ooo.
QByteArray unescapedField(const QByteArray& field) {
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const auto isOctal = [&](qsizetype at) {
            return at < field.size() && field[at] >= '0' && field[at] <= '7';
        };
        // "\040" is 0 * 64 + 4 * 8 + 0 = 32, a blank. A backslash without three octal digits after
        // it is copied unchanged.
        if (field[i] == '\\' && isOctal(i + 1) && isOctal(i + 2) && isOctal(i + 3)) {
            out.append(
                char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            // The loop's own step takes the fourth character of the escape.
            i += 3;
        } else {
            out.append(field[i]);
        }
    }
    return out;
}

// The kernel's own file systems: they hold no files of the user's.
bool isPseudoMount(const QByteArray& type, const QString& mountPoint) {
    // tmpfs is not listed, so a RAM disk such as /tmp stays in the list, while one below /dev is
    // dropped by its path.
    static const QByteArrayList pseudo = {
        "proc",     "sysfs",     "devpts", "cgroup",      "cgroup2",    "securityfs",
        "debugfs",  "tracefs",   "pstore", "bpf",         "configfs",   "fusectl",
        "mqueue",   "hugetlbfs", "autofs", "binfmt_misc", "rpc_pipefs", "nsfs",
        "efivarfs", "selinuxfs", "rootfs", "nfsd"};
    if (pseudo.contains(type))
        return true;
    // The slash is added before comparing prefixes, so that a mount point like /system is not
    // mistaken for something under /sys.
    for (const char* system : {"/proc", "/sys", "/dev"})
        if (mountPoint == QLatin1String(system) ||
            mountPoint.startsWith(QLatin1String(system) + u'/'))
            return true;
    return false;
}

// Volume labels by device, from the links udev keeps in /dev/disk/by-label
// (a blank in a label is written \x20 there).
QHash<QString, QString> volumeLabels() {
    QHash<QString, QString> labels;
    const QDir dir(QStringLiteral("/dev/disk/by-label"));
    // The links lead to device nodes, which Qt counts as system files, so QDir::Files alone would
    // not list them.
    for (const QFileInfo& link : dir.entryInfoList(QDir::Files | QDir::System)) {
        QByteArray name = link.fileName().toUtf8();
        // Decodes on the UTF-8 bytes, since a character outside ASCII may be spread over several
        // escapes; the text is put together afterwards. "My\x20Disk" becomes "My Disk", and an
        // escape cut short at the end stops the loop.
        for (qsizetype at; (at = name.indexOf("\\x")) >= 0 && at + 4 <= name.size();)
            name.replace(at, 4, QByteArray(1, char(name.mid(at + 2, 2).toInt(nullptr, 16))));
        // Keyed by the real device path, the same form parseMountTable() looks up.
        labels.insert(link.canonicalFilePath(), QString::fromUtf8(name));
    }
    return labels;
}

} // namespace

std::vector<VolumeEntry> parseMountTable(const QByteArray& mounts,
                                         const QHash<QString, QString>& labels) {
    std::vector<VolumeEntry> volumes;
    for (const QByteArray& line : mounts.split('\n')) {
        // The line is split before its fields are unescaped: a decoded blank in a mount point
        // would otherwise cut the path in two and shift the file system type.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        VolumeEntry entry;
        entry.device = unescapedField(fields[0]);
        entry.rootPath = QFile::decodeName(unescapedField(fields[1]));
        entry.fileSystemType = fields[2];
        if (isPseudoMount(entry.fileSystemType, entry.rootPath))
            continue;
        // Only device nodes are followed to their real path: a network source
        // ("server:/export") is no file here.
        const QString device = QFile::decodeName(entry.device);
        // Resolving matters for aliases: /dev/mapper names are links to nodes like /dev/dm-0, and
        // the labels are stored under the node. If the path cannot be resolved, the name from the
        // table is looked up instead.
        const QString real = device.startsWith(QLatin1String("/dev/"))
                                 ? QFileInfo(device).canonicalFilePath()
                                 : QString();
        entry.label = labels.value(real.isEmpty() ? device : real);
        // A later mount on the same place covers the earlier one.
        std::erase_if(volumes, [&](const VolumeEntry& v) { return v.rootPath == entry.rootPath; });
        // Since an earlier entry for the same place has just been removed, each rootPath occurs
        // once, at the position of its latest mount.
        volumes.push_back(entry);
    }
    return volumes;
}

// The mount table and the label links are kernel and udev files: reading them
// never waits on a mounted file system, as asking each mount for its size would.
std::vector<VolumeEntry> listVolumes() {
    return parseMountTable(readProcFile(QStringLiteral("/proc/self/mounts")), volumeLabels());
}

// The file system type is judged first, because network and RAM file systems have no disk to ask.
// Whatever is left without a /dev/ source, an overlay for instance, is Unknown.
DriveKind driveKindOf(const QByteArray& type, const QByteArray& device) {
    static const QByteArrayList remote = {
        "nfs",  "nfs4",      "cifs",       "smb3",  "smbfs", "9p",          "afs",
        "ceph", "glusterfs", "fuse.sshfs", "sshfs", "davfs", "fuse.rclone", "lustre"};
    static const QByteArrayList ram = {"tmpfs", "ramfs", "devtmpfs"};
    static const QByteArrayList optical = {"iso9660", "udf"};
    if (remote.contains(type))
        return DriveKind::Remote;
    if (ram.contains(type))
        return DriveKind::RamDisk;
    if (optical.contains(type))
        return DriveKind::CdRom;
    if (!device.startsWith("/dev/"))
        return DriveKind::Unknown;
    // The kernel flags removable disks; a partition's flag sits on its disk.
    const QString name =
        QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath().section('/', -1);
    // The link resolves to a directory such as .../block/sda/sda1. A partition has no flag of its
    // own, so its parent .../block/sda is tried next; a whole disk is answered at the first try.
    // If neither has the flag, the drive counts as Fixed.
    const QString sysPath = QFileInfo("/sys/class/block/" + name).canonicalFilePath();
    for (const QString& dir : {sysPath, sysPath.section('/', 0, -2)}) {
        QFile flag(dir + "/removable");
        if (!dir.isEmpty() && flag.open(QIODevice::ReadOnly))
            return flag.readAll().trimmed() == "1" ? DriveKind::Removable : DriveKind::Fixed;
    }
    return DriveKind::Fixed;
}

// Unlike listing the volumes, this asks the file system itself and can block on a network mount
// that does not answer. A failed call, or a file system that reports no blocks, returns with the
// defaults.
VolumeSpace queryVolume(const QString& rootPath) {
    VolumeSpace space;
    struct statvfs fs {};
    if (statvfs(QFile::encodeName(rootPath).constData(), &fs) != 0 || fs.f_blocks == 0)
        return space;
    // f_blocks and f_bavail are counted in f_frsize units; f_bsize fills in where that is 0.
    const std::uint64_t unit = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
    // A cluster is the file system's allocation unit, told as 512-byte sectors where
    // it divides so.
    space.bytesPerSector = unit >= 512 && unit % 512 == 0 ? 512 : unit;
    // Sector size times sectors per cluster gives back the unit exactly: 4096 becomes 512 * 8,
    // while a unit of 1000 is told as one sector of 1000.
    space.sectorsPerCluster = unit / space.bytesPerSector;
    // f_bavail leaves out the blocks reserved for root, so used space worked out as total minus
    // free includes that reserve.
    space.freeClusters = fs.f_bavail;
    space.totalClusters = fs.f_blocks;
    space.ok = true;
    return space;
}
