#include <functional>
#include <string>

#include "document/blocks/UnitTransfer.h"
#include "tests/document/link/link_fixture.h"

namespace {

struct InnerCase {
    const char* name;
    std::function<int(CQVCOMDoc&)> call;
    friend void PrintTo(const InnerCase& c, std::ostream* os) { *os << c.name; }
};

const std::uint8_t kInnerRequest[3] = {0x70, 0x02, 0x8D};  // a map block

class LinkReentryTest : public LinkTest, public ::testing::WithParamInterface<InnerCase> {};

// A timer of a modal loop may reach the link while an exchange waits; it
// must fail at once rather than mix its bytes into the running exchange.
TEST_P(LinkReentryTest, AnExchangeStartedDuringAnotherFailsAtOnce) {
    unit.SetBlock(0x70, std::vector<std::uint8_t>(100, 0x42));
    int inner = -1;
    std::size_t writesBeforeInner = 0;
    port->SetPeer(
        [&](platform::headless::FakeSerialPort& p, const std::vector<std::uint8_t>& written) {
            if (inner == -1) {
                writesBeforeInner = p.Writes().size();
                inner = GetParam().call(doc);
            }
            for (const auto& answer : unit.Feed(p.Clock().NowMs(), written))
                p.DeliverAfter(answer.delayMs, answer.bytes);
        });
    PlaceRequest(0xF5);
    EXPECT_EQ(doc.Request(6, 7), 1);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(port->Writes().size(), writesBeforeInner);
    // The guard is released afterwards.
    EXPECT_EQ(GetParam().call(doc), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Inner, LinkReentryTest,
    ::testing::Values(
        InnerCase{"Transact", [](CQVCOMDoc& d) { return d.Transact(6, 7); }},
        InnerCase{"ReadBlock", [](CQVCOMDoc& d) { return d.ReadBlock(kInnerRequest); }},
        InnerCase{"SendFrame",
                  [](CQVCOMDoc& d) {
                      const std::vector<std::uint8_t> frame{0xF6, 0x03, 0x00, 0x06};
                      std::copy(frame.begin(), frame.end(), d.m_abFrame);
                      return d.SendFrame(4, 1);
                  }},
        InnerCase{"SendMonitorRequest", [](CQVCOMDoc& d) { return d.SendMonitorRequest(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A setting block's read refused so (nothing was asked) is no failed read:
// the block keeps what it holds and is not marked unread, so that a later
// send of it is not refused.
TEST_F(LinkTest, ABlockReadRefusedDuringAnotherExchangeIsNotMarkedUnread) {
    const auto kerrol = static_cast<std::size_t>(UnitBlock::KerrolSetting);
    int inner = -1;
    port->SetPeer(
        [&](platform::headless::FakeSerialPort& p, const std::vector<std::uint8_t>& written) {
            if (inner == -1)
                inner = RequestBlockData(doc, UnitBlock::KerrolSetting);
            for (const auto& answer : unit.Feed(p.Clock().NowMs(), written))
                p.DeliverAfter(answer.delayMs, answer.bytes);
        });
    PlaceRequest(0xF5);
    EXPECT_EQ(doc.Request(6, 7), 1);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(unit.CountReceived(0xAC), 0);
    EXPECT_FALSE(doc.m_abBlockUnread[kerrol]);
}

}  // namespace
