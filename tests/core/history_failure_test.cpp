// The lists and the undo history when memory runs out: each allocation of a command, an Undo or
// a Redo fails in turn, and the lists, their pinned lines and the history must be as they were
// before the call, and every step must still come back and go again.
#include "allocation_failures.h"
#include "document/find_replace.h"
#include "document/history.h"
#include "saved_bytes.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace lintaro {
namespace {

using testing::FailingAllocations;
using Rows = std::vector<SubtitleRow>;
using State = std::pair<std::string, std::string>; // both lists' bytes

// Rows whose start or end field is too long for a row's own record: their lengths lie aside.
const std::string kLongStart(4200, '7');
const std::string kLongEnd(5000, '8');

// Two lists, their history, and a model of it: the lists' bytes at every place of the history.
struct World {
    SubtitleList lists[2];
    ListAttributes attributes[2];
    History history;
    std::deque<State> states;
    std::size_t at = 0;

    explicit World(std::size_t limit = History::DefaultLimit()) : history(limit) {}

    SubtitleList& list(ListSide side) { return lists[side == ListSide::Source ? 0 : 1]; }
    State now() const { return {SavedBytes(lists[0]), SavedBytes(lists[1])}; }
    void start() { states = {now()}; }

    // A command as the window runs it: recorded as one step, taken back when it fails.
    void command(ListSide side, const std::function<void(SubtitleList&)>& change) {
        HistoryStep step;
        step.name = "Command";
        step.side = side;
        SubtitleList& l = list(side);
        l.startRecording(step.edits);
        try {
            change(l);
        } catch (...) {
            l.abandonRecording();
            throw;
        }
        l.stopRecording();
        if (step.edits.empty()) return;
        try {
            history.push(std::move(step));
        } catch (...) {
            l.undo(step.edits);
            throw;
        }
        added();
    }

    // A command that replaces a whole list (Apply, Copy Dest to Src, Load Destination).
    void wholeList(ListSide side, SubtitleList rows) {
        HistoryStep step;
        step.name = "Whole list";
        step.side = side;
        step.wholeList = true;
        step.other = std::move(rows);
        std::swap(list(side), step.other);
        try {
            history.push(std::move(step));
        } catch (...) {
            std::swap(list(side), step.other);
            throw;
        }
        added();
    }

    void undo() {
        history.undo([this](HistoryStep& s, bool back) {
            ApplyStep(s, back, list(s.side), attributes[s.side == ListSide::Source ? 0 : 1]);
        });
        --at;
        dropped();
    }
    void redo() {
        history.redo([this](HistoryStep& s, bool back) {
            ApplyStep(s, back, list(s.side), attributes[s.side == ListSide::Source ? 0 : 1]);
        });
        ++at;
        dropped();
    }

    void added() {
        const FailingAllocations::Pause bookkeeping;
        states.resize(at + 1);
        states.push_back(now());
        ++at;
        dropped();
    }
    // The places of the steps the history let go: the oldest, then the farthest redo steps.
    void dropped() {
        const FailingAllocations::Pause bookkeeping;
        while (at > history.undoCount()) {
            states.pop_front();
            --at;
        }
        while (states.size() > history.size() + 1)
            states.pop_back();
    }
};

// What a failed call must leave as it was.
struct Snapshot {
    State lists;
    std::size_t steps, undoable, historyBytes;
    std::size_t rows[2], live[2], pinned[2];
    explicit Snapshot(World& w)
        : lists(w.now()), steps(w.history.size()), undoable(w.history.undoCount()),
          historyBytes(w.history.bytes()) {
        for (int i = 0; i < 2; ++i) {
            rows[i] = w.lists[i].count();
            live[i] = w.lists[i].liveBytes();
            pinned[i] = w.lists[i].pinnedLines();
        }
    }
    void expectSame(const Snapshot& o) const {
        EXPECT_TRUE(lists == o.lists);
        EXPECT_EQ(steps, o.steps);
        EXPECT_EQ(undoable, o.undoable);
        EXPECT_EQ(historyBytes, o.historyBytes);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(rows[i], o.rows[i]) << i;
            EXPECT_EQ(live[i], o.live[i]) << i;
            EXPECT_EQ(pinned[i], o.pinned[i]) << i;
        }
    }
};

// Every step goes back, then comes again, through the states the model holds; once the history
// is cleared no line stays pinned.
void ExpectHistoryWalks(World& w) {
    ASSERT_EQ(w.at, w.history.undoCount());
    ASSERT_EQ(w.states.size(), w.history.size() + 1);
    while (w.history.canUndo()) {
        w.undo();
        ASSERT_TRUE(w.now() == w.states[w.at]) << "after undo to place " << w.at;
    }
    while (w.history.canRedo()) {
        w.redo();
        ASSERT_TRUE(w.now() == w.states[w.at]) << "after redo to place " << w.at;
    }
    w.history.clear();
    EXPECT_EQ(w.lists[0].pinnedLines(), 0u);
    EXPECT_EQ(w.lists[1].pinnedLines(), 0u);
}

Rows DestinationRows() {
    return {{"10", "20", "hvala one"},
            {kLongStart, "30", "two hvala|lines"},
            {"40", kLongEnd, "three"},
            {"50", "60", "four hvala"},
            {"70", "80", std::string(300, 'x') + " hvala"},
            {"90", "95", "six"}};
}

// Both lists and a history of five commands of each kind, the last of them undone.
void Prepare(World& w) {
    w.lists[0] = SubtitleList(Rows{{"1", "2", "a"}, {"3", "4", "b"}, {"5", "6", "hvala c"}});
    w.lists[1] = SubtitleList(DestinationRows());
    w.start();
    const CaselessNeedle needle("hvala");
    const auto dest = ListSide::Destination;
    w.command(dest, [&](SubtitleList& l) { ReplaceFirstInRows(l, 0, l.count(), needle, "HVALA"); });
    w.command(dest, [](SubtitleList& l) {
        l.remove(1);
        l.insert(2, {kLongStart, kLongEnd, "moved hvala"});
    });
    w.command(dest, [](SubtitleList& l) { l.remove(0); });
    w.wholeList(ListSide::Source, SubtitleList(w.lists[1]));
    w.command(dest, [](SubtitleList& l) { l.insert(1, {"11", "12", "added"}); });
    w.undo();
}

// Runs `call` with allocation n failing, and every one after it, for each n it makes; the
// world, prepared afresh each time, must be as before whenever the call throws.
void FailEachAllocation(const std::function<void(World&)>& prepare,
                        const std::function<void(World&)>& call) {
    std::size_t allocations;
    {
        World w;
        Prepare(w);
        prepare(w);
        const FailingAllocations counting(FailingAllocations::kNever);
        call(w);
        allocations = counting.count();
    }
    for (std::size_t n = 0; n < allocations; ++n) {
        SCOPED_TRACE(::testing::Message() << "allocation " << n << " of " << allocations);
        World w;
        Prepare(w);
        prepare(w);
        const Snapshot before(w);
        bool threw = false;
        {
            const FailingAllocations failing(n);
            try {
                call(w);
            } catch (const std::bad_alloc&) {
                threw = true;
            }
        }
        // A call may go on without what it failed to get (a compaction that waits); when it
        // throws, nothing changed.
        if (threw) before.expectSame(Snapshot(w));
        ExpectHistoryWalks(w);
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(HistoryFailureTest, FailedCommandsUndosAndRedosChangeNothing) {
    const auto dest = ListSide::Destination;
    const auto none = [](World&) {};
    const auto undos = [](int n) {
        return [n](World& w) {
            for (int i = 0; i < n; ++i)
                w.undo();
        };
    };
    struct Case {
        const char* name;
        std::function<void(World&)> prepare, call;
    } cases[] = {
        {"Add", none,
         [&](World& w) {
             w.command(dest, [](SubtitleList& l) { l.insert(1, {kLongStart, "1", "new"}); });
         }},
        {"Add after the last row", none,
         [&](World& w) {
             w.command(dest, [](SubtitleList& l) { l.append({"99", kLongEnd, "last"}); });
         }},
        {"Delete", none, [&](World& w) { w.command(dest, [](SubtitleList& l) { l.remove(1); }); }},
        {"Modify", none,
         [&](World& w) {
             w.command(dest, [](SubtitleList& l) {
                 l.remove(0);
                 l.insert(2, {"45", kLongEnd, "modified"});
             });
         }},
        {"Modify in place", none,
         [&](World& w) {
             w.command(dest, [](SubtitleList& l) { l.replace(1, {kLongStart, "2", "x"}); });
         }},
        {"Replace", none,
         [&](World& w) {
             w.command(dest, [](SubtitleList& l) { l.setText(2, std::string(400, 'r')); });
         }},
        {"Replace All", none,
         [&](World& w) {
             w.command(dest, [](SubtitleList& l) {
                 ReplaceFirstInRows(l, 0, l.count(), CaselessNeedle("hvala"), "thank you");
             });
         }},
        {"Apply", none, [](World& w) { w.wholeList(dest, SubtitleList(w.lists[0])); }},
        {"Undo of a whole list", none, undos(1)},
        {"Undo of a Delete", undos(1), undos(1)},
        {"Undo of a Modify of long fields", undos(2), undos(1)},
        {"Undo of a Replace All", undos(3), undos(1)},
        {"Redo of an Add", none, [](World& w) { w.redo(); }},
        {"Redo of a Replace All", undos(4), [](World& w) { w.redo(); }},
        {"Redo of a Modify of long fields", undos(4),
         [](World& w) {
             w.redo();
             w.redo();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailEachAllocation(c.prepare, c.call);
    }
}

// The issue's own case: a list [A, B], Delete of row 1, then an Add that fails while it is
// recorded; Undo of the Delete then gives [A, B] back.
TEST(HistoryFailureTest, FailedAddThenUndoGivesTheListBack) {
    const Rows ab{{"1", "2", "A"}, {"3", "4", "B"}};
    for (std::size_t n = 0;; ++n) {
        SCOPED_TRACE(n);
        World w;
        w.lists[1] = SubtitleList(ab);
        w.start();
        w.command(ListSide::Destination, [](SubtitleList& l) { l.remove(1); });
        bool threw = false;
        {
            const FailingAllocations failing(n);
            try {
                w.command(ListSide::Destination, [](SubtitleList& l) {
                    l.insert(0, {"0", "1", "X"});
                });
            } catch (const std::bad_alloc&) {
                threw = true;
            }
        }
        if (!threw) break;
        EXPECT_TRUE(w.lists[1].rows() == (Rows{{"1", "2", "A"}}));
        EXPECT_EQ(w.lists[1].pinnedLines(), 1u); // the Delete's row, and nothing of the Add
        w.undo();
        EXPECT_TRUE(w.lists[1].rows() == ab);
    }
}

// Commands, Undos and Redos at random, a quarter of them with an allocation failing partway,
// against the model: a call that fails leaves everything as it was; a small bound makes steps
// go after commands, Undos and Redos alike.
TEST(HistoryFailureTest, RandomRunWithFailuresAgreesWithAModel) {
    for (const unsigned seed : {11u, 12u, 13u, 14u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        auto pick = [&](std::size_t n) { return std::size_t(rng() % n); };
        auto text = [&] {
            const std::size_t k = pick(10);
            if (k == 0) return std::string();
            if (k == 1) return std::string(3000 + pick(100), char('a' + pick(26)));
            return std::string(1 + pick(30), char('a' + pick(26)));
        };
        auto row = [&] {
            const std::size_t k = pick(12);
            return SubtitleRow{k == 0 ? kLongStart : std::to_string(pick(999)),
                               k == 1 ? kLongEnd : std::to_string(pick(999)), text()};
        };
        World w(seed % 2 ? 30000 : History::DefaultLimit());
        for (int i = 0; i < 4; ++i)
            w.lists[0].append(row());
        w.start();
        for (int move = 0; move < 1500; ++move) {
            SCOPED_TRACE(move);
            const std::size_t what = pick(12);
            const ListSide side = pick(5) == 0 ? ListSide::Source : ListSide::Destination;
            const std::size_t n = w.list(side).count();
            const std::size_t kind = pick(7);
            // Drawn before the call, so that a failure changes nothing the run draws next.
            const SubtitleRow newRow = row();
            std::vector<std::string> texts(n);
            for (std::string& t : texts)
                t = pick(2) ? text() : std::string();
            const std::size_t i = pick(n + 1), j = pick(n + 1);
            const bool fail = pick(4) == 0;
            const std::size_t failAt = pick(12);

            const Snapshot before(w);
            bool threw = false;
            {
                const FailingAllocations failing(fail ? failAt : FailingAllocations::kNever);
                try {
                    if (what < 2 && w.history.canUndo()) {
                        w.undo();
                    } else if (what < 3 && w.history.canRedo()) {
                        w.redo();
                    } else if (kind == 0) {
                        SubtitleList rows = i % 2 ? SubtitleList(w.list(side)) : SubtitleList();
                        rows.append(newRow);
                        w.wholeList(side, std::move(rows));
                    } else {
                        w.command(side, [&](SubtitleList& l) {
                            if (kind == 1 || n == 0) {
                                l.insert(std::min(i, n), newRow);
                            } else if (kind == 2) {
                                l.remove(i % n);
                            } else if (kind == 3) {
                                l.replace(i % n, newRow);
                            } else if (kind == 4) {
                                l.remove(i % n);
                                l.insert(j % n, newRow); // Modify
                            } else if (kind == 5) {
                                for (std::size_t r = 0; r < n; ++r) // Replace All
                                    if (!texts[r].empty()) l.setText(r, texts[r]);
                            } else {
                                l.setText(i % n, texts[i % n]);
                            }
                        });
                    }
                } catch (const std::bad_alloc&) {
                    threw = true;
                }
            }
            if (threw) before.expectSame(Snapshot(w));
            ASSERT_EQ(w.at, w.history.undoCount());
            ASSERT_EQ(w.states.size(), w.history.size() + 1);
            ASSERT_TRUE(w.now() == w.states[w.at]);
            ASSERT_TRUE(w.history.bytes() <= w.history.limit() || w.history.size() == 1);
            if (::testing::Test::HasFailure()) return;
        }
        ExpectHistoryWalks(w);
    }
}

} // namespace
} // namespace lintaro
