/*
 * Checks that help contexts and keywords lead to the expected places in the help pages.
 */
#include "app/help_topics.h"

#include <QUrl>
#include <gtest/gtest.h>

// Every context a window asks for has its own anchor on a page that exists.
TEST(HelpTopics, EveryContextHasAnAnchor) {
    for (long long context : {150, 160, 170, 180, 190, 200, 280}) {
        SCOPED_TRACE(context);
        const QUrl url(helpUrlForContext(context));
        EXPECT_EQ(url.fragment(), QStringLiteral("ctx%1").arg(context));
    }
    // Zero and an unknown number both fall back to the contents page.
    EXPECT_EQ(helpUrlForContext(0), helpContentsUrl());
    EXPECT_EQ(helpUrlForContext(12345), helpContentsUrl());
}

TEST(HelpTopics, KeywordSearch) {
    // An empty search lists all keywords; a search ignores leading blanks and letter case.
    EXPECT_EQ(findHelpKeywords(QString()).size(), helpKeywords().size());
    const auto found = findHelpKeywords(QStringLiteral("  sun"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().keyword, QStringLiteral("Sunrise and sunset"));
    EXPECT_TRUE(findHelpKeywords(QStringLiteral("zzz")).isEmpty());
}
