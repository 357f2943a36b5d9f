#pragma once

#include "info/info_format.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// What the memory, system, time and drive tabs report about this computer, read
// from the operating system (Linux: /proc, sysconf, getrlimit, uname, adjtimex,
// sysinfo, the mount table). The readers never wait on a device, except
// queryVolume, which asks the file system of one mount and may hang on a dead
// network mount: call it off the user-interface thread.

struct MemoryStatus {
    std::uint64_t totalPhysical = 0;     // bytes of RAM
    std::uint64_t availablePhysical = 0; // bytes the system can give without swapping
    std::uint64_t totalVirtual = 0;      // bytes of the process's address space (its limit)
    std::uint64_t availableVirtual = 0;  // the part not yet mapped
};
MemoryStatus readMemoryStatus();

// /proc/meminfo's MemTotal and MemAvailable (MemFree when there is no
// MemAvailable), in bytes; nullopt when the text has no MemTotal.
struct PhysicalMemory {
    std::uint64_t total = 0;
    std::uint64_t available = 0;
};
std::optional<PhysicalMemory> parseMeminfo(const QByteArray& text);

// The process's address-space size from /proc/self/status ("VmSize:  1234 kB").
std::optional<std::uint64_t> parseVmSize(const QByteArray& text);

struct SystemFacts {
    QString computerName;
    QString kernelName;    // "Linux"
    QString kernelRelease; // "6.1.0-18-amd64"
    long pageSize = 0;
    std::uint64_t lowestAddress = 0;
    std::uint64_t highestAddress = 0;
    int processors = 0;
    QString processorName;
};
SystemFacts readSystemFacts();

// The processor's model from /proc/cpuinfo ("model name", or "Model" / "Hardware"
// on ARM boards); empty when none is given.
QString parseCpuModel(const QByteArray& cpuinfo);

// The system tab's report, lines separated by CR LF.
QString systemReport(const SystemFacts& facts);

struct ClockAdjustment {
    bool disabled = true;
    long long adjustmentNs = 0; // added at every tick, frequency correction included
    long long incrementNs = 0;  // time between ticks
};
ClockAdjustment readClockAdjustment();

// Whole seconds since the system started.
std::int64_t uptimeSeconds();

// The system's time zone now: bias in minutes (universal = local + bias, standard
// time), standard and daylight names.
struct ZoneFacts {
    int biasMinutes = 0;
    QString standardName;
    QString daylightName;
};
ZoneFacts readZoneFacts();

// ---- Drives ----

struct VolumeEntry {
    QString rootPath;
    QString label; // empty when the volume has none
    QByteArray fileSystemType;
    QByteArray device;
    // The text of the drive list: "path [label]", or the path alone.
    QString listText() const;
};

// Mounted volumes from the mount table, without asking any of them for space
// (a hung network mount is listed like any other), the kernel's own file systems
// left out.
std::vector<VolumeEntry> listVolumes();

// The volumes of a mount table in the /proc/self/mounts format ("device mount
// type options 0 0", blanks as \040), labelled from `labels` (by the device's
// real path); a later mount on the same place replaces the earlier.
std::vector<VolumeEntry> parseMountTable(const QByteArray& mounts,
                                         const QHash<QString, QString>& labels);

// The drive's type from its file system (and, for disks, whether the kernel calls
// the device removable).
DriveKind driveKindOf(const QByteArray& fileSystemType, const QByteArray& device);

struct VolumeSpace {
    bool ok = false;
    std::uint64_t sectorsPerCluster = 0; // blocks of the file system per allocation unit
    std::uint64_t bytesPerSector = 0;
    std::uint64_t freeClusters = 0;
    std::uint64_t totalClusters = 0;
    std::uint64_t capacity() const { return totalClusters * bytesPerSector * sectorsPerCluster; }
    std::uint64_t freeBytes() const { return freeClusters * bytesPerSector * sectorsPerCluster; }
};
// statvfs of the mount: may block on a network file system.
VolumeSpace queryVolume(const QString& rootPath);
