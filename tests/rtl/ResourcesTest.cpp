/*
 * Checks the resource registry by registering small byte arrays and looking them up by name and
 * type. Nothing here removes an entry, so each test uses names of its own to stay independent of
 * the others.
 */
#include "Resources.h"

#include <gtest/gtest.h>

namespace {

const unsigned char First[] = {1, 2, 3};
const unsigned char Second[] = {4, 5};

TEST(Resources, NamesMatchWithoutRegardToCaseWithinOneType) {
    RegisterResource("MixedCase_Data", TResourceType::RCData, First, sizeof First);
    const TResource* found = FindResource("MixedCase_Data", TResourceType::RCData);
    ASSERT_NE(found, nullptr);
    // This compares addresses, not bytes: the entry must point at the registered array itself.
    EXPECT_EQ(found->Data, First);
    EXPECT_EQ(found->Size, sizeof First);
    EXPECT_EQ(FindResource("MIXEDCASE_DATA", TResourceType::RCData), found);
    EXPECT_EQ(FindResource("mixedcase_data", TResourceType::RCData), found);
    EXPECT_EQ(FindResource("MixedCase_Data", TResourceType::Bitmap), nullptr);
    // One character short of the registered name, so a lookup that accepted a mere prefix would
    // fail here.
    EXPECT_EQ(FindResource("MixedCase_Dat", TResourceType::RCData), nullptr);
}

TEST(Resources, ALaterRegistrationReplacesTheEarlierOneInPlace) {
    RegisterResource("Replaced", TResourceType::Bitmap, First, sizeof First);
    const TResource* before = FindResource("replaced", TResourceType::Bitmap);
    RegisterResource("REPLACED", TResourceType::Bitmap, Second, sizeof Second);
    const TResource* after = FindResource("Replaced", TResourceType::Bitmap);
    ASSERT_NE(after, nullptr);
    // The entry keeps its address, so a pointer found before the replacement sees the new data and
    // size.
    EXPECT_EQ(after, before);
    EXPECT_EQ(after->Data, Second);
    EXPECT_EQ(after->Size, sizeof Second);
}

// Registered by the build (tavik_embed_resources) before main.
TEST(Resources, EmbeddedFilesAreRegisteredAtStartUp) {
    EXPECT_NE(FindResource("spup", TResourceType::Bitmap), nullptr);
    EXPECT_NE(FindResource("SpDown", TResourceType::Bitmap), nullptr);
    EXPECT_NE(FindResource("TDemoForm", TResourceType::RCData), nullptr);
    EXPECT_EQ(FindResource("TDEMOFORM", TResourceType::Bitmap), nullptr);
    const TResource* empty = FindResource("EmptyData", TResourceType::RCData);
    ASSERT_NE(empty, nullptr);
    // An empty file still has an entry, which tells it apart from a name that was not registered.
    EXPECT_EQ(empty->Size, 0u);
}

}  // namespace
