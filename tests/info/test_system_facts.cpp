/*
 * Checks the system readers in two ways. The parsers get fixed text in the layout of Linux's proc
 * files and must return exact values, while the functions that read the running machine are only
 * held to bounds, since their results differ from host to host. Parsed volumes and hand-filled
 * facts also go through listText and systemReport, whose wording and spacing are compared
 * literally.
 */
#include "info/system_facts.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(SystemFacts, MeminfoAndStatusAreRead) {
    // The free and available figures differ widely, so the result shows which one was taken:
    // MemAvailable wins when it is present.
    const QByteArray meminfo = "MemTotal:       16318412 kB\n"
                               "MemFree:         1200000 kB\n"
                               "MemAvailable:    8012002 kB\n";
    const auto physical = parseMeminfo(meminfo);
    // Stops the test here when nothing was parsed, because the next lines dereference the result.
    ASSERT_TRUE(physical);
    // The files count in kB and the parsers return bytes, hence the factor of 1024.
    EXPECT_EQ(physical->total, 16318412ULL * 1024);
    EXPECT_EQ(physical->available, 8012002ULL * 1024);
    // Old kernels have no MemAvailable: the free memory stands in.
    EXPECT_EQ(parseMeminfo("MemTotal: 100 kB\nMemFree: 40 kB\n")->available, 40ULL * 1024);
    EXPECT_FALSE(parseMeminfo("garbage\n"));
    // VmPeak comes first with another number, so the value must be found by its key and not by its
    // position; tabs and spaces before the number are skipped.
    EXPECT_EQ(parseVmSize("Name:\tx\nVmPeak:\t 9 kB\nVmSize:\t  1234 kB\n"), 1234ULL * 1024);
    EXPECT_FALSE(parseVmSize("VmRSS: 1 kB\n"));
}

// The drive list comes from the mount table alone, the kernel's file systems left out.
TEST(SystemFacts, MountTableGivesTheDriveList) {
    // The C++ literal's double backslash puts \040 in the table, the octal escape that mount
    // tables use for a space inside a path. The table also holds kernel file systems, one mount
    // point used twice and a blank last line, none of which may add an entry.
    const QByteArray mounts = "/dev/sda1 / ext4 rw,relatime 0 0\n"
                              "proc /proc proc rw 0 0\n"
                              "sysfs /sys sysfs rw 0 0\n"
                              "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                              "devpts /dev/pts devpts rw 0 0\n"
                              "tmpfs /run tmpfs rw 0 0\n"
                              "server:/export /mnt/dead\\040nfs nfs4 rw 0 0\n"
                              "/dev/sdb1 /media/stick vfat rw 0 0\n"
                              "/dev/sda2 /home ext4 rw 0 0\n"
                              "/dev/sda3 /home ext4 rw 0 0\n"
                              "\n";
    // Labels are looked up by device, so only the volume on /dev/sdb1 gets one.
    const std::vector<VolumeEntry> volumes =
        parseMountTable(mounts, {{QStringLiteral("/dev/sdb1"), QStringLiteral("My Stick")}});
    QStringList listed;
    for (const VolumeEntry& v : volumes)
        listed << v.listText();
    // Entries keep the table's order. tmpfs stays in the list although proc, sysfs, cgroup2 and
    // devpts are dropped, and /home appears once.
    EXPECT_EQ(listed,
              QStringList({"/", "/run", "/mnt/dead nfs", "/media/stick [My Stick]", "/home"}));
    EXPECT_EQ(volumes[2].fileSystemType, "nfs4");
    EXPECT_EQ(volumes[2].device, "server:/export");
    EXPECT_EQ(volumes[4].device, "/dev/sda3"); // the later mount covers the earlier
    // This machine's own list has its root.
    bool root = false;
    // Mounts vary between machines, so only the root is looked for.
    for (const VolumeEntry& v : listVolumes())
        root = root || v.rootPath == QLatin1String("/");
    EXPECT_TRUE(root);
}

TEST(SystemFacts, ProcessorModel) {
    // The processor number and vendor lines come first and must not be taken for the model.
    EXPECT_EQ(parseCpuModel("processor\t: 0\nvendor_id\t: GenuineIntel\n"
                            "model name\t: Intel(R) Xeon(R) CPU @ 2.20GHz\n"),
              "Intel(R) Xeon(R) CPU @ 2.20GHz");
    // Without a "model name" line the "Model" line is used; with neither, the result is empty.
    EXPECT_EQ(parseCpuModel("processor\t: 0\nBogoMIPS\t: 108.00\nModel\t\t: Raspberry Pi 4\n"),
              "Raspberry Pi 4");
    EXPECT_EQ(parseCpuModel("processor : 0\n"), "");
}

TEST(SystemFacts, ReportLines) {
    // Filled by hand rather than read from the machine, so that the whole report can be compared
    // line by line.
    SystemFacts facts;
    facts.computerName = "atlas";
    facts.kernelName = "Linux";
    facts.kernelRelease = "6.1.0-18-amd64";
    facts.pageSize = 4096;
    facts.lowestAddress = 0x10000;
    facts.highestAddress = 0x7FFFFFFFEFFFULL;
    facts.processors = 8;
    facts.processorName = "AMD EPYC";
    // The report opens with two line breaks, which split into the two empty strings at the head of
    // the expected list. The version numbers are cut from the kernel release: 6.1.0-18-amd64 gives
    // 6, 1 and 0, without the suffix.
    const QStringList lines = systemReport(facts).split("\r\n");
    const QStringList expected = {"",
                                  "",
                                  " Computer-name: atlas",
                                  " Platform name:  Linux 6.1.0-18-amd64",
                                  "    Major Version:  6",
                                  "    Minor Version:  1",
                                  "    Build:  0",
                                  " Page size is:  4096 bytes",
                                  " Lowest memory address is at: &H10000",
                                  " Highest memory address is at: &H7FFFFFFFEFFF",
                                  " Number of processors in your PC:  8",
                                  " Processor type & ID#: AMD EPYC"};
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(systemReport(facts).endsWith("\r\n"));
    // An empty name, which parseCpuModel returns when it finds no model, is replaced by a fixed
    // text.
    facts.processorName.clear();
    EXPECT_TRUE(systemReport(facts).endsWith(" Processor type & ID#: Unknown processor type"));
}

// Network, memory and optical file systems each have their own kind; a kernel one such as proc
// falls to Unknown.
TEST(SystemFacts, DriveKindsFromTheFileSystem) {
    EXPECT_EQ(driveKindOf("nfs4", "server:/export"), DriveKind::Remote);
    EXPECT_EQ(driveKindOf("cifs", "//host/share"), DriveKind::Remote);
    EXPECT_EQ(driveKindOf("tmpfs", "tmpfs"), DriveKind::RamDisk);
    EXPECT_EQ(driveKindOf("iso9660", "/dev/sr0"), DriveKind::CdRom);
    EXPECT_EQ(driveKindOf("proc", "proc"), DriveKind::Unknown);
    VolumeEntry entry;
    entry.rootPath = "/media/usb";
    // Without a label there are no brackets and no trailing space.
    EXPECT_EQ(entry.listText(), "/media/usb");
    entry.label = "My Stick";
    EXPECT_EQ(entry.listText(), "/media/usb [My Stick]");
}

TEST(SystemFacts, TheReadersGiveSaneValues) {
    const MemoryStatus memory = readMemoryStatus();
    EXPECT_GT(memory.totalPhysical, 0u);
    EXPECT_LE(memory.availablePhysical, memory.totalPhysical);
    EXPECT_GT(memory.totalVirtual, 0u);
    EXPECT_LE(memory.availableVirtual, memory.totalVirtual);
    const SystemFacts facts = readSystemFacts();
    EXPECT_GT(facts.pageSize, 0);
    EXPECT_GE(facts.processors, 1);
    EXPECT_LT(facts.lowestAddress, facts.highestAddress);
    EXPECT_GE(uptimeSeconds(), 0);
    const ZoneFacts zone = readZoneFacts();
    // Zones reach at most 14 hours from universal time, on the eastern side, so the size of the
    // bias is checked whatever its sign.
    EXPECT_LE(std::abs(zone.biasMinutes), 14 * 60);
    const VolumeSpace root = queryVolume("/");
    // The sizes mean something only after a successful query, so a failure ends the test here.
    ASSERT_TRUE(root.ok);
    EXPECT_GE(root.capacity(), root.freeBytes());
    // A path that does not exist is reported through the ok flag.
    EXPECT_FALSE(queryVolume("/no/such/mount/here").ok);
}

} // namespace
