#pragma once
// A picture-skinned scroll bar placed on nothing, with its events counted and its message boxes
// recorded.
#include "settings/usercontrol2.h"
#include "tests/support/mouse.h"
#include "tests/support/qtprint.h"

#include "platform/win/msgbox.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

namespace scrollbartest {

inline const QString kLarger = QStringLiteral("Invalid property value. Max property must be larger than Min property.");
inline const QString kDifference =
    QStringLiteral("Invalid property value. Difference between Min and Max values cannot exceed ");
inline const QString kInvalid = QStringLiteral("Invalid property value");

class ScrollBarTest : public ::testing::Test {
protected:
    ScrollBarTest() { win::testing::Clear(); }
    ~ScrollBarTest() override { win::testing::Clear(); }

    // A newly placed bar after its first resize, Min 0 and Max 20 for the tests of Value.
    UserControl2& Placed(vb::Single width, vb::Single height, bool range20 = true)
    {
        bar = std::make_unique<UserControl2>();
        bar->Move(0, 0, width, height);
        if (range20)
            bar->SetMax(20);
        Watch();
        return *bar;
    }
    // A bar loaded from saved properties.
    UserControl2& Loaded(const win::PropertyBag& saved)
    {
        bar = std::make_unique<UserControl2>(nullptr, &saved);
        Watch();
        return *bar;
    }
    void Watch()
    {
        changes = scrolls = 0;
        scrolledValues.clear();
        bar->OnChange = [this] { ++changes; };
        bar->OnScroll = [this] {
            ++scrolls;
            scrolledValues << bar->Value();
        };
        win::testing::Clear();
    }
    void ResetCounts()
    {
        changes = scrolls = 0;
        scrolledValues.clear();
    }

    // The texts of the boxes shown since the last Clear; each must be the control's error box.
    QStringList Messages() const
    {
        QStringList texts;
        for (const win::testing::BoxCall& call : win::testing::MessageLog()) {
            EXPECT_EQ(call.title, "Error");
            EXPECT_EQ(call.buttons, win::vbOKOnly | win::vbCritical);
            texts << call.prompt;
        }
        return texts;
    }

    std::unique_ptr<UserControl2> bar;
    int changes = 0;
    int scrolls = 0;
    QList<vb::Long> scrolledValues;
};

}  // namespace scrollbartest
