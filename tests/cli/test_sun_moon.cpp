// `talverin-cli sun` and `moon`, run as a user runs them.
#include "cli/cli_runner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Longitude is negative to the west, while the zone counts hours behind Greenwich as positive:
// Montreal, five hours behind, is 5 and not -5. The times expected below are in that zone, with no
// hour added for summer time.
const QStringList montreal = {"--lat", "45.51", "--lon", "-73.45", "--zone", "5"};

// Runs the command for one place and date with --json and gives back the parsed object. The checks
// are EXPECT because an ASSERT cannot be used in a function that returns a value; after a parse
// error the caller gets an empty object and its own comparisons fail too.
QJsonObject runJson(const QString& command, const QStringList& place, const QString& date) {
    const CliResult r =
        runCli(QStringList{command} + place + QStringList{"--date", date, "--json"});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out.constData();
    return doc.object();
}

// Rise and set are arrays, since a day may lack the event. A key that is absent also gives an
// empty list.
QStringList strings(const QJsonValue& v) {
    QStringList list;
    for (const auto& e : v.toArray())
        list << e.toString();
    return list;
}

} // namespace

// The figures agree with one another: from 04:05 to 19:46 is 15 hours 41 minutes, and the azimuths
// 54.38 and 305.62 add up to 360, so the sun rises and sets equally far from north. The blank
// before the hours and the two before the minutes belong to the JSON string.
TEST(SunCommand, JsonForMontrealSolstices) {
    QJsonObject june = runJson("sun", montreal, "2000-06-21");
    EXPECT_EQ(strings(june["rise"]), QStringList{"04:05"});
    EXPECT_EQ(strings(june["rise_azimuth"]), QStringList{"54.38"});
    EXPECT_EQ(strings(june["set"]), QStringList{"19:46"});
    EXPECT_EQ(strings(june["set_azimuth"]), QStringList{"305.62"});
    EXPECT_EQ(june["sunlight"].toString(), " 15 Hrs.  41 Minutes");
    EXPECT_EQ(june["status"].toString(), "events");

    QJsonObject december = runJson("sun", montreal, "2000-12-21");
    EXPECT_EQ(strings(december["rise"]), QStringList{"07:31"});
    EXPECT_EQ(december["sunlight"].toString(), " 8 Hrs.  42 Minutes");
}

// At latitude 80 the sun does not set on the June date and does not rise on the December one, so
// there are no times to list and the status tells the two cases apart. In the plain form the
// message takes the place of the set time, and the empty rows end right after the colon.
TEST(SunCommand, PolarDays) {
    const QStringList arctic = {"--lat", "80", "--lon", "0", "--zone", "0"};
    QJsonObject summer = runJson("sun", arctic, "2000-06-21");
    EXPECT_EQ(summer["status"].toString(), "up all day");
    EXPECT_TRUE(strings(summer["rise"]).isEmpty());
    EXPECT_EQ(summer["sunlight"].toString(), "24 Hrs.");
    QJsonObject winter = runJson("sun", arctic, "2000-12-21");
    EXPECT_EQ(winter["status"].toString(), "down all day");
    EXPECT_EQ(winter["sunlight"].toString(), "0 Hrs. 0 Minutes");

    const CliResult plain =
        runCli(QStringList{"sun"} + arctic + QStringList{"--date", "2000-06-21"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(QString::fromUtf8(plain.out),
              "Rise:\nAzimuth:\nSet: Sun up all day\nAzimuth:\nSunlight: 24 Hrs.\n");
}

// The plain azimuths carry a degree sign (C2 B0 in UTF-8) that the JSON strings for the same day
// do not.
TEST(SunCommand, PlainOutputHasTheTabsRows) {
    const CliResult r = runCli(QStringList{"sun"} + montreal + QStringList{"--date", "2000-06-21"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(QString::fromUtf8(r.out), QString::fromUtf8("Rise: 04:05\n"
                                                          "Azimuth: 54.38\xC2\xB0\n"
                                                          "Set: 19:46\n"
                                                          "Azimuth: 305.62\xC2\xB0\n"
                                                          "Sunlight: 15 Hrs.  41 Minutes\n"));
}

// The JSON strings for age, distance, phase and the ecliptic angles start with two blanks, whereas
// the plain rows have one blank after the label. The angles keep their degree sign in both forms,
// unlike the azimuths.
TEST(MoonCommand, JsonAndPlainForNewYear2000) {
    QJsonObject o = runJson("moon", montreal, "2000-01-01");
    EXPECT_EQ(strings(o["rise"]), QStringList{"02:37"});
    EXPECT_EQ(strings(o["rise_azimuth"]), QStringList{"104.75"});
    EXPECT_EQ(strings(o["set"]), QStringList{"13:23"});
    EXPECT_EQ(strings(o["set_azimuth"]), QStringList{"252.83"});
    EXPECT_EQ(o["status"].toString(), "events");
    EXPECT_EQ(o["age"].toString(), "  24.43 Days");
    EXPECT_EQ(o["distance"].toString(), "  63.14 Earth Radii");
    EXPECT_EQ(o["ecliptic_latitude"].toString(), QString::fromUtf8("  5.09\xC2\xB0"));
    EXPECT_EQ(o["ecliptic_longitude"].toString(), QString::fromUtf8("  222.83\xC2\xB0"));
    EXPECT_EQ(o["phase"].toString(), "  Waning Crescent");

    const CliResult r =
        runCli(QStringList{"moon"} + montreal + QStringList{"--date", "2000-01-01"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(QString::fromUtf8(r.out), QString::fromUtf8("Rise: 02:37\n"
                                                          "Azimuth: 104.75\xC2\xB0\n"
                                                          "Set: 13:23\n"
                                                          "Azimuth: 252.83\xC2\xB0\n"
                                                          "In Phase: Waning Crescent\n"
                                                          "Distance: 63.14 Earth Radii\n"
                                                          "Ecliptic Longitude: 222.83\xC2\xB0\n"
                                                          "Ecliptic Latitude: 5.09\xC2\xB0\n"
                                                          "\"Age\" : 24.43 Days\n"));
}

// On this day the moon sets at 08:16, before it rises at 22:59. The times stay under their own
// keys, and the azimuth 111.73 goes with the rise.
TEST(MoonCommand, SetBeforeRiseKeepsEachList) {
    QJsonObject o = runJson("moon", montreal, "2000-06-21");
    EXPECT_EQ(strings(o["set"]), QStringList{"08:16"});
    EXPECT_EQ(strings(o["rise"]), QStringList{"22:59"});
    EXPECT_EQ(strings(o["rise_azimuth"]), QStringList{"111.73"});
}

TEST(SunMoonCommands, BadArgumentsExitTwoWithOneLine) {
    struct Case {
        const char* name;
        QStringList args;
    };
    // Added to the cases that test something else, so that a missing date is not what gets them
    // refused.
    const QStringList date = {"--date", "2000-06-21"};
    // The numeric cases lie just past a limit, such as 12.25 for the zone. "nan" is there because
    // number parsers commonly accept it, and February 30 because a check of the day against 31
    // would let it through.
    const Case cases[] = {
        {"latitude beyond 90", QStringList{"--lat", "90.5", "--lon", "0", "--zone", "0"} + date},
        {"longitude beyond -180", QStringList{"--lat", "0", "--lon", "-181", "--zone", "0"} + date},
        {"zone beyond 12", QStringList{"--lat", "0", "--lon", "0", "--zone", "12.25"} + date},
        {"not a number", QStringList{"--lat", "north", "--lon", "0", "--zone", "0"} + date},
        {"not finite", QStringList{"--lat", "nan", "--lon", "0", "--zone", "0"} + date},
        {"month 13", montreal + QStringList{"--date", "2000-13-01"}},
        {"February 30", montreal + QStringList{"--date", "2000-02-30"}},
        {"no dashes", montreal + QStringList{"--date", "20000621"}},
        {"missing date", montreal},
        {"missing value", QStringList{"--lat"}},
        {"unknown option", montreal + date + QStringList{"--utc"}},
    };
    // Both commands must refuse the same eleven cases, each with a single line that starts with
    // the name of the command that was run.
    for (const char* command : {"sun", "moon"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(command) + ": " + c.name);
            const CliResult r = runCli(QStringList{command} + c.args);
            EXPECT_EQ(r.status, 2);
            EXPECT_TRUE(r.out.isEmpty());
            EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
            EXPECT_TRUE(r.err.startsWith(QByteArray("talverin-cli ") + command + ": "));
        }
    }
    // The limits themselves are accepted.
    EXPECT_EQ(
        runCli({"sun", "--lat", "-90", "--lon", "180", "--zone", "-12", "--date", "2400-02-29"})
            .status,
        0);
}
