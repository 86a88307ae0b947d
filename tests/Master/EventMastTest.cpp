/*
 * Checks how makeCustom settles an event's extraId when the key is missing, empty, given or null.
 */
#include "Master/EventMast.h"
#include "MastTestRows.h"

#include <gtest/gtest.h>

namespace {

TEST(EventMastTest, ExtraIdDefaultsToTheEventId)
{
    const auto rows = readRows<EventMast>(R"({"MastEvent":[
        {"eventId":"ev01","eventName":"Spring","startDate":1700000000000,"endDate":1800000000000},
        {"eventId":"ev02","extraId":""},
        {"eventId":"ev03","extraId":"ex03"},
        {"eventId":"ev04","extraId":null},
        {}
    ]})",
                                          &EventMast::makeCustom);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]->extraId, "ev01");
    EXPECT_EQ(rows[0]->toString(), "ev01,Spring,1700000000000,1800000000000,ev01,0,0");
    // An empty text is still a text, so it is kept and ev02 is not filled in.
    EXPECT_EQ(rows[1]->extraId, "");
    EXPECT_EQ(rows[2]->extraId, "ex03");
    // A present extra id that is no text counts as missing.
    EXPECT_EQ(rows[3]->extraId, "ev04");
    EXPECT_EQ(rows[4]->eventId, "");
    // The fallback applies here too, but the eventId it copies is itself empty.
    EXPECT_EQ(rows[4]->extraId, "");
}

} // namespace
