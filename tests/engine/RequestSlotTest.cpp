/*
 * Checks a slot that passes a request to at most one claimant and tells the asker whether anybody
 * answered. Claim() ties the handler to a Connection supplied by the caller, and disconnecting it
 * frees the slot for the next claim. The tests follow that cycle through refusal, release from
 * inside the handler, and a slot destroyed before its connection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/RequestSlot.h"

namespace {

using engine::Connection;
using engine::RequestSlot;

TEST(RequestSlot, OneClaimantAnswersASecondIsRefusedWhileTheFirstHolds) {
    enginetest::LogCapture log;
    RequestSlot<int> slot("remove a thing");
    std::vector<std::string> asked;
    EXPECT_FALSE(slot.Ask(1));  // nobody to answer

    Connection first;
    ASSERT_TRUE(slot.Claim([&](int v) { asked.push_back("first " + std::to_string(v)); }, first));
    Connection second;
    EXPECT_FALSE(slot.Claim([&](int v) { asked.push_back("second " + std::to_string(v)); }, second));
    EXPECT_FALSE(second.connected());
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "request \"remove a thing\" already has its claimant; a second one is refused"}));

    EXPECT_TRUE(slot.Ask(2));
    EXPECT_EQ(asked, (std::vector<std::string>{"first 2"}));

    // Once the first lets go, the slot is free for another.
    first.Disconnect();
    // Request 3 reaches nobody and is not kept for the next claimant, so it is missing from the
    // list below.
    EXPECT_FALSE(slot.Ask(3));
    ASSERT_TRUE(slot.Claim([&](int v) { asked.push_back("second " + std::to_string(v)); }, second));
    EXPECT_TRUE(slot.Ask(4));
    EXPECT_EQ(asked, (std::vector<std::string>{"first 2", "second 4"}));
}

TEST(RequestSlot, AClaimantMayLetGoWhileItAnswersAndAClaimMayOutliveItsSlot) {
    Connection claim;
    int answered = 0;
    {
        RequestSlot<> slot("tick");
        ASSERT_TRUE(slot.Claim([&] {
            // Counts before letting go, and the Ask() in progress still returns true; only the
            // next one finds the slot empty.
            ++answered;
            claim.Disconnect();
        }, claim));
        EXPECT_TRUE(slot.Ask());
        EXPECT_FALSE(slot.Ask());
        ASSERT_TRUE(slot.Claim([&] { ++answered; }, claim));
    }
    EXPECT_EQ(answered, 1);
    claim.Disconnect();  // the slot is gone: nothing to let go of
    EXPECT_FALSE(claim.connected());
}

}  // namespace
