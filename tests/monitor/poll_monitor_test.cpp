// The live poll tick by tick against the simulated unit: what each tick
// writes, reads, stores and hands to the views.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/monitor/monitor_fixture.h"

namespace {

using platform::headless::FakeSerialPort;
using unitsim::Fault;
using unitsim::MonitorRecords;

// Runs CQVCOMDoc::PollMonitor from a table, where a PollCase sets up the document and the
// simulated unit and lists one Tick for each poll. Asking and storing fall in different ticks: a
// request written in one tick is answered while the clock moves on and is read by a later poll, so
// a fault injected in a tick shows its effect from the next tick onwards. The test fills the
// watched part of the store with a marker word, takes a snapshot around each poll and compares the
// port and the views by how far their counters grew. Document, unit and port keep their state
// between ticks, so the order of ticks in a case matters.
constexpr std::uint8_t kFB = 0xFB;
// A watched word that still holds this value has not been written, because a stored record word
// can never equal it.
constexpr std::uint16_t kUntouched = 0xEEEE;  // no record byte is 0xE0 or above
// The delays given to Fault::Slow are chosen against this spacing: a reply delayed by 150 is
// missing at tick 1 (100 ms) and ready at tick 2 (200 ms), while one delayed by 95 is caught
// incomplete at tick 1.
constexpr std::uint64_t kTickMs = 100;

// Every field is checked in every tick, so a field left out is still a claim: {.resend = 1} also
// says no request, index 0, nothing stored, nothing shown and no redraw. A case whose index has
// moved must therefore repeat it in each later tick. Designated initialisers have to follow the
// order of declaration.
struct Tick {
    // Runs after the clock has moved but before the snapshot and counters are taken, so what it
    // changes itself is not counted as the poll's work.
    std::function<void(CQVCOMDoc&, FakeSerialPort&)> before = {};
    std::optional<Fault> fault = {};  // spoils the unit's answer to the next request
    int requests = 0;                 // monitor requests written in the tick
    int index = 0;                    // m_nSampleIndex after the tick
    // Left at 1 by a tick that got no usable reply and wrote no request. The next tick then either
    // takes a reply that came late or asks again, and the flag is back to 0. With Fault::Silence,
    // tick 1 sets it and tick 2 writes the new request.
    int resend = 0;                   // m_bPollResend after the tick
    int storedAt = -1;                // where the tick stored a sample, -1 nowhere
    // Spoiled and silent answers use up a number too. In the wrong-length case record 0 is spoiled
    // and record 1 is dropped with the leftovers, so the first one stored is record 2.
    int record = -1;                  // the unit's record (counting its answers) stored there
    // Differs from storedAt when a sample is stored without being shown: while not recording,
    // while paused, and for the sample that fills the store.
    int shown = -1;                   // the sample handed to the views, -1 none
    // Also counted while nothing is being recorded, since the live panel follows each record that
    // arrives in time. The record taken after a waiting tick causes no redraw.
    int overlays = 0;                 // redraws of the map view's live panel
};

// One row of the table. The four layout fields have to agree with each other, because ExpectStore
// works out the expected words from them and not from the document.
struct PollCase {
    const char* name;
    std::uint8_t command = 0xF0;
    int length = 30;
    int extInput = 0;
    // The record layout of the length: channel words, then AN1-AN4 from this word (-1: none).
    int channelWords = 15;
    // Usually equal to channelWords, as the AN words follow the channel words directly. The
    // 56-byte record is the exception: 48 bytes of channel words put AN1 at word 24, though just
    // 20 channel words are kept.
    int analogFirstWord = -1;
    // An empty function leaves the document not recording, which
    // NotRecordingOverwritesOneIndexAndShowsNothing relies on.
    std::function<void(CQVCOMDoc&)> setup;
    std::vector<Tick> ticks;
    std::function<void(CQVCOMDoc&)> check;
    // GoogleTest finds this by argument-dependent lookup and prints the case name on failure in
    // place of the raw bytes of the struct.
    friend void PrintTo(const PollCase& c, std::ostream* os) { *os << c.name; }
};

// Sets the flag directly and not through the Start command, so the sample index and the enable
// flags keep the values the fixture or the case gave them.
void StartRecording(CQVCOMDoc& doc) {
    doc.m_bSampling = 1;
}

// Two ticks: the first request, then its record stored at index 0.
PollCase LayoutCase(const char* name, std::uint8_t command, int length, int extInput, int words,
                    int analogFirstWord) {
    // The layout values go both to the unit and to ExpectStore. For length 42 with external
    // inputs, words 0-16 are channels and words 17-20 are AN1-AN4, which makes 21 words or 42
    // bytes.
    return {name,
            command,
            length,
            extInput,
            words,
            analogFirstWord,
            StartRecording,
            {{.requests = 1},
             {.requests = 1, .index = 1, .storedAt = 0, .record = 0, .shown = 0, .overlays = 1}},
            {}};
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<PollCase>& Cases() {
    static const std::vector<PollCase> cases = {
        {"RecordsEverySample",
         0xF0,
         30,
         0,
         15,
         -1,
         StartRecording,
         {{.requests = 1},
          {.requests = 1, .index = 1, .storedAt = 0, .record = 0, .shown = 0, .overlays = 1},
          {.requests = 1, .index = 2, .storedAt = 1, .record = 1, .shown = 1, .overlays = 1}},
         {}},
        // The rest of the spoiled reply is still queued when the next tick
        // reads; it is no echo, so everything is dropped and asked for again.
        {"WrongLengthByteStoresNothingAndRequestsAtOnce",
         0xF0,
         30,
         0,
         15,
         -1,
         StartRecording,
         {{.fault = Fault::WrongLength(), .requests = 1},
          {.requests = 1},
          {.resend = 1},
          {.requests = 1},
          {.requests = 1, .index = 1, .storedAt = 0, .record = 2, .shown = 0, .overlays = 1}},
         {}},
        // The sample after a waiting tick is stored but not shown on the map view.
        {"LateReplyIsWaitedForOneTick",
         0xF0,
         30,
         0,
         15,
         -1,
         StartRecording,
         {{.fault = Fault::Slow(150), .requests = 1},
          {.resend = 1},
          {.requests = 1, .index = 1, .storedAt = 0, .record = 0, .shown = 0},
          {.requests = 1, .index = 2, .storedAt = 1, .record = 1, .shown = 1, .overlays = 1}},
         {}},
        {"MissingReplyIsAskedForAgainOnTheSecondTick",
         0xF0,
         30,
         0,
         15,
         -1,
         StartRecording,
         {{.fault = Fault::Silence(), .requests = 1},
          {.resend = 1},
          {.requests = 1},
          {.requests = 1, .index = 1, .storedAt = 0, .record = 1, .shown = 0, .overlays = 1}},
         {}},
        {"TruncatedReplyIsDropped",
         0xF0,
         30,
         0,
         15,
         -1,
         StartRecording,
         {{.fault = Fault::Truncated(), .requests = 1},
          {.resend = 1},
          {.requests = 1},
          {.requests = 1, .index = 1, .storedAt = 0, .record = 1, .shown = 0, .overlays = 1}},
         {}},
        // Caught half-way: what has arrived is dropped, the rest comes too late.
        {"ReplyCaughtHalfWayIsAskedForAgain",
         0xF0,
         30,
         0,
         15,
         -1,
         StartRecording,
         {{.fault = Fault::Slow(95), .requests = 1},
          {.resend = 1},
          {.requests = 1},
          {.requests = 1, .index = 1, .storedAt = 0, .record = 1, .shown = 0, .overlays = 1}},
         {}},
        {"BadChecksumStoresNothingAndRequestsNothing",
         0xF0,
         30,
         0,
         15,
         -1,
         StartRecording,
         {{.fault = Fault::BadChecksum(), .requests = 1},
          {.resend = 1},
          {.requests = 1},
          {.requests = 1, .index = 1, .storedAt = 0, .record = 1, .shown = 0, .overlays = 1}},
         {}},
        {"FailedReadIsRetriedThroughTheQueueRule",
         0xF0,
         30,
         0,
         15,
         -1,
         StartRecording,
         {{.requests = 1},
          {.before = [](CQVCOMDoc&, FakeSerialPort& port) { port.FailReads(true); }, .resend = 1},
          {.before = [](CQVCOMDoc&, FakeSerialPort& port) { port.FailReads(false); },
           .requests = 1},
          {.requests = 1, .index = 1, .storedAt = 0, .record = 1, .shown = 0, .overlays = 1}},
         {}},
        {"NotRecordingOverwritesOneIndexAndShowsNothing",
         0xF0,
         30,
         0,
         15,
         -1,
         {},
         {{.requests = 1},
          {.requests = 1, .storedAt = 0, .record = 0, .overlays = 1},
          {.requests = 1, .storedAt = 0, .record = 1, .overlays = 1},
          {.requests = 1, .storedAt = 0, .record = 2, .overlays = 1}},
         [](CQVCOMDoc& doc) { EXPECT_EQ(doc.m_nLiveCount, 0); }},
        // The last sample fills the store: recording stops, later replies are
        // read and dropped without a new request.
        {"FullStoreStopsRecording",
         0xF0,
         30,
         0,
         15,
         -1,
         [](CQVCOMDoc& doc) {
             doc.m_bSampling = 1;
             // 59999 is the last index a recording fills, so one stored record is enough to reach
             // the limit of 60000.
             doc.m_nSampleIndex = 59999;
             doc.m_nLiveCount = 59999;
             // Start disabled and Stop enabled is the state of a running recording. The check at
             // the end can then prove that filling the store swaps them without a Stop command.
             doc.m_bStartEnabled = 0;
             doc.m_bStopEnabled = 1;
         },
         {{.requests = 1, .index = 59999},
          {.index = 60000, .storedAt = 59999, .record = 0, .overlays = 1},
          {.index = 60000, .resend = 1},
          {.requests = 1, .index = 60000},
          {.index = 60000}},
         [](CQVCOMDoc& doc) {
             EXPECT_EQ(doc.m_bSampling, 0);
             EXPECT_EQ(doc.m_nSampleCount, 60000);
             EXPECT_EQ(doc.m_nSaveSamples, 60000);
             for (int id : {32777, 32778, 32814}) {
                 platform::CommandUi ui(id);
                 ASSERT_TRUE(doc.OnUpdateCommand(ui));
                 // Once the store is full just Start (32777) is available; Stop (32778) and Pause
                 // (32814) are disabled.
                 EXPECT_EQ(ui.Enabled(), id == 32777) << id;
             }
         }},
        {"PauseTwiceResumesAtTheSameIndex",
         0xF0,
         30,
         0,
         15,
         -1,
         [](CQVCOMDoc& doc) { doc.OnCommand(32777); },
         {{.requests = 1},
          {.requests = 1, .index = 1, .storedAt = 0, .record = 0, .shown = 0, .overlays = 1},
          {.requests = 1, .index = 2, .storedAt = 1, .record = 1, .shown = 1, .overlays = 1},
          {.before = [](CQVCOMDoc& doc, FakeSerialPort&) { doc.OnCommand(32814); },
           .requests = 1,
           .index = 2,
           .storedAt = 2,
           .record = 2,
           .overlays = 1},
          {.requests = 1, .index = 2, .storedAt = 2, .record = 3, .overlays = 1},
          {.before = [](CQVCOMDoc& doc, FakeSerialPort&) { doc.OnCommand(32814); },
           .requests = 1,
           .index = 3,
           .storedAt = 2,
           .record = 4,
           .shown = 2,
           .overlays = 1}},
         [](CQVCOMDoc& doc) {
             EXPECT_EQ(doc.m_bSampling, 1);
             EXPECT_EQ(doc.m_bPaused, 0);
         }},
        // A length no reply buffer holds: nothing is ever stored.
        {"RecordLongerThanTheReplyBuffer",
         0xF0,
         100,
         0,
         20,
         -1,
         StartRecording,
         {{.requests = 1}, {.resend = 1}, {.requests = 1}, {.resend = 1}},
         {}},
        LayoutCase("Length30", 0xF0, 30, 0, 15, -1),
        LayoutCase("Length34ExtraItems", 0xF0, 34, 0, 17, -1),
        // AN words from bytes 30-37; channels 15-19 keep what they held.
        LayoutCase("Length38ExternalInputs", 0xF0, 38, 1, 15, 15),
        LayoutCase("Length42Both", 0xF0, 42, 1, 17, 17),
        LayoutCase("Length36", kFB, 36, 0, 18, -1),
        LayoutCase("Length40ExtraItems", kFB, 40, 0, 20, -1),
        LayoutCase("Length44ExternalInputs", kFB, 44, 1, 18, 18),
        LayoutCase("Length48Both", kFB, 48, 1, 20, 20),
        // Longer records than any unit sends keep to the store's 20 channel words.
        LayoutCase("Length50KeepsTwentyWords", 0xF0, 50, 0, 20, -1),
        LayoutCase("Length56ExternalInputsKeepsTwentyWords", 0xF0, 56, 1, 20, 24),
    };
    return cases;
}

// The sample indexes whose words the test follows: the start and the end of the store.
std::vector<int> WatchedIndexes() {
    std::vector<int> indexes;
    for (int n = 0; n < 8; ++n)
        indexes.push_back(n);
    // Covers the last four indexes a recording fills, 59996-59999, and the two after them, so a
    // write past the end of a full recording shows up as a changed marker.
    for (int n = 59996; n < 60002; ++n)
        indexes.push_back(n);
    return indexes;
}

// All the words held at one sample index, copied out so that the state before and after a poll can
// be compared by value.
struct StoreWords {
    std::array<std::uint16_t, 20> channels;
    std::array<std::uint16_t, 4> analog;
};

// MonitorTest supplies the document, unit, port and views; WithParamInterface adds GetParam to a
// fixture that has its own base class.
class PollMonitorTest : public MonitorTest, public ::testing::WithParamInterface<PollCase> {
protected:
    // Entries come in the order of WatchedIndexes, which lets ExpectStore pair two snapshots and
    // the index list by position.
    std::vector<StoreWords> Snapshot() const {
        std::vector<StoreWords> words;
        for (int n : WatchedIndexes()) {
            StoreWords sample{};
            for (int k = 0; k < 20; ++k)
                sample.channels[k] = doc.m_awSample[k][n];
            for (int k = 0; k < 4; ++k)
                sample.analog[k] = doc.m_awAnalogSample[k][n];
            words.push_back(sample);
        }
        return words;
    }

    // Only the stored index changed, and to the record's words as the layout places them.
    void ExpectStore(const std::vector<StoreWords>& before, const Tick& tick) const {
        const PollCase& c = GetParam();
        const std::vector<StoreWords> after = Snapshot();
        const std::vector<int> indexes = WatchedIndexes();
        for (std::size_t i = 0; i < indexes.size(); ++i) {
            // Starts from the state before the poll and not from the marker, because samples
            // stored by earlier ticks must survive as well.
            StoreWords expected = before[i];
            // A storedAt of -1 matches no watched index, so such a tick demands that nothing
            // changed. A case may store only at watched indexes, or its sample would go unchecked.
            if (indexes[i] == tick.storedAt) {
                // channelWords must not exceed 20, the size of the array. Channels beyond it must
                // keep their old content: after a 30-byte record, channels 15-19 still hold the
                // marker.
                for (int k = 0; k < c.channelWords; ++k)
                    expected.channels[k] = MonitorRecords::Word(tick.record, k);
                if (c.analogFirstWord >= 0) {
                    for (int k = 0; k < 4; ++k)
                        expected.analog[k] =
                            MonitorRecords::Word(tick.record, c.analogFirstWord + k);
                }
            }
            EXPECT_EQ(after[i].channels, expected.channels) << "sample " << indexes[i];
            EXPECT_EQ(after[i].analog, expected.analog) << "sample " << indexes[i];
        }
    }
};

TEST_P(PollMonitorTest, TickByTick) {
    const PollCase& c = GetParam();
    // The unit and the document are set from the same case, so both sides agree on the command and
    // the record length before the first request.
    records.SetCommand(c.command);
    records.SetLength(c.length);
    // This entry has to match the command: 0 goes with 0xFB and -1 with 0xF0.
    doc.m_aVariant[30] = c.command == kFB ? 0 : -1;
    doc.m_wRecordLen = static_cast<std::uint16_t>(c.length);
    doc.m_wExtInput = static_cast<std::uint16_t>(c.extInput);
    for (int n : WatchedIndexes()) {
        for (int k = 0; k < 20; ++k)
            doc.m_awSample[k][n] = kUntouched;
        for (int k = 0; k < 4; ++k)
            doc.m_awAnalogSample[k][n] = kUntouched;
    }
    // Runs after the marker fill and the layout settings, so a case can override them. Calling an
    // empty std::function would throw, hence the test.
    if (c.setup)
        c.setup(doc);

    const std::uint64_t start = clock.NowMs();
    for (std::size_t t = 0; t < c.ticks.size(); ++t) {
        SCOPED_TRACE("tick " + std::to_string(t));
        const Tick& tick = c.ticks[t];
        // Advance takes a difference, so the target time is turned into one: tick 3 aims at start
        // + 300 whatever the clock reads now. The subtraction is unsigned, so the clock must never
        // be past the target already.
        clock.Advance(start + t * kTickMs - clock.NowMs());
        if (tick.before)
            tick.before(doc, *port);
        // Has to come before the poll, as the request written by this very tick is the one to be
        // spoiled.
        if (tick.fault)
            unit.InjectOnce(*tick.fault);
        const std::vector<StoreWords> before = Snapshot();
        // The port and view counters run on through the whole case, so each is noted here and
        // compared by its growth. A redraw caused by a command in the tick's hook is thereby left
        // out.
        const std::size_t writes = port->Writes().size();
        const int overlays = mapView.overlays;
        const std::size_t shown = channelList.samples.size();
        const int liveGraphs = monitorView.liveGraphs;
        const std::uint64_t tickStart = clock.NowMs();

        doc.PollMonitor();

        EXPECT_EQ(clock.NowMs(), tickStart) << "a tick reads only what has arrived";
        EXPECT_EQ(RequestsSince(writes), tick.requests);
        EXPECT_EQ(doc.m_nSampleIndex, tick.index);
        EXPECT_EQ(doc.m_bPollResend, tick.resend);
        ExpectStore(before, tick);
        EXPECT_EQ(mapView.overlays - overlays, tick.overlays);
        if (tick.shown >= 0) {
            // Asserted and not just expected, because back() on an empty list is undefined. A
            // failure here ends the whole case, including its remaining ticks.
            ASSERT_EQ(channelList.samples.size(), shown + 1);
            EXPECT_EQ(channelList.samples.back(), tick.shown);
            EXPECT_EQ(monitorView.liveGraphs, liveGraphs + 1);
        } else {
            // A tick that shows nothing must leave both the channel list and the live graph alone,
            // even if it stored a sample.
            EXPECT_EQ(channelList.samples.size(), shown);
            EXPECT_EQ(monitorView.liveGraphs, liveGraphs);
        }
    }
    if (c.check)
        c.check(doc);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PollMonitorTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
