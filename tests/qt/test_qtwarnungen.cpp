// Qt's own messages are collected, not printed, once the front end asks for it.

#include "platform/qt/QtWarnungen.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(QtWarnungen, WerdenGesammeltStattGedruckt) {
    FangeQtWarnungen();
    NimmQtWarnungen();
    testing::internal::CaptureStderr();
    qWarning("QPainter::end: Painter not active, aborted");
    qInfo("zweite");
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stderrText, "");
    EXPECT_EQ(NimmQtWarnungen(),
              (std::vector<std::string>{"QPainter::end: Painter not active, aborted", "zweite"}));
    EXPECT_TRUE(NimmQtWarnungen().empty()) << "handed out once";
}

} // namespace
