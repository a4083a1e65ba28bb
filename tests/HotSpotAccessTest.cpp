// Hot spots without a pointer: a screen reader presses them through their
// accessible press action, and the click runs as a mouse click would.

#include "tests/Support.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>

namespace {

using testing_support::FormTest;

class HotSpotAccessTest : public FormTest {
protected:
    // Presses the hot spot as AT-SPI does, then lets the queued click run.
    void press(QWidget& hotSpot)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&hotSpot);
        ASSERT_NE(iface, nullptr);
        QAccessibleActionInterface* actions = iface->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        const std::size_t before = boxes.shown.size();
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The caller gets its answer before the click opens any message box.
        EXPECT_EQ(boxes.shown.size(), before);
        QCoreApplication::processEvents();
    }
};

TEST_F(HotSpotAccessTest, PressingTheCloseMarkAsksTheCloseQuestion)
{
    form.show();
    boxes.answer(rt::MsgBoxResult::No);
    press(form.btnClose);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("         벌써 집에 갈려구?")});
    EXPECT_TRUE(form.isVisible());

    boxes.answer(rt::MsgBoxResult::Yes);
    press(form.btnClose);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
