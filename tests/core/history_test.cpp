// The undo history: row records that pin lines in the list's buffer, whole-list steps, the
// memory bound, and a seeded random run against a model that keeps a copy of both lists.
#include "document/history.h"
#include "saved_bytes.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

namespace lintaro {
namespace {

using Rows = std::vector<SubtitleRow>;

// Records `change` on `list` as one step on the destination side.
template <class F> HistoryStep Record(SubtitleList& list, const char* name, F&& change) {
    HistoryStep step;
    step.name = name;
    list.startRecording(step.edits);
    change();
    list.stopRecording();
    return step;
}

TEST(HistoryTest, EachRowChangeComesBackAndGoesAgainByteForByte) {
    const Rows rows{{"1", "2", "one"}, {"3", "4", "two|lines"}, {"5", "6", "three"}};
    struct Case {
        const char* name;
        void (*change)(SubtitleList&);
    } cases[] = {
        {"insert",
         [](SubtitleList& l) {
             l.insert(1, {"2", "3", "new"});
         }},
        {"append",
         [](SubtitleList& l) {
             l.append({"7", "8", "last"});
         }},
        {"remove", [](SubtitleList& l) { l.remove(0); }},
        {"remove the only rows",
         [](SubtitleList& l) {
             while (l.count() > 0)
                 l.remove(0);
         }},
        {"replace",
         [](SubtitleList& l) {
             l.replace(2, {"5", "9", "changed"});
         }},
        {"shorter text", [](SubtitleList& l) { l.setText(1, "tw"); }},
        {"longer text", [](SubtitleList& l) { l.setText(0, "a much longer text"); }},
        {"delete then add (Modify)",
         [](SubtitleList& l) {
             l.remove(0);
             l.insert(1, {"4", "5", "moved"});
         }},
        {"every text (Replace All)",
         [](SubtitleList& l) {
             for (std::size_t i = 0; i < l.count(); ++i)
                 l.setText(i, "x");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleList list(rows);
        c.change(list);
        const std::string after = SavedBytes(list);
        SubtitleList redone(rows);
        HistoryStep step = Record(redone, c.name, [&] { c.change(redone); });
        ASSERT_FALSE(step.edits.empty());
        EXPECT_EQ(SavedBytes(redone), after);
        for (int round = 0; round < 2; ++round) {
            redone.undo(step.edits);
            EXPECT_EQ(SavedBytes(redone), LinesOf(rows));
            redone.redo(step.edits);
            EXPECT_EQ(SavedBytes(redone), after);
        }
    }
}

// A record whose rows come out as they were changes nothing; any other changes something.
TEST(HistoryTest, ARecordThatWritesRowsBackAsTheyWereChangesNothing) {
    const Rows rows{{"1", "2", "one"}, {"3", "4", "two|lines"}};
    struct Case {
        const char* name;
        void (*change)(SubtitleList&);
        bool nothing;
    } cases[] = {
        {"nothing", [](SubtitleList&) {}, true},
        {"a row stored back",
         [](SubtitleList& l) {
             l.replace(1, {"3", "4", "two|lines"});
         },
         true},
        {"texts written again", [](SubtitleList& l) { l.setText(0, "one"); }, true},
        {"another end",
         [](SubtitleList& l) {
             l.replace(1, {"3", "5", "two|lines"});
         },
         false},
        {"another text, as long", [](SubtitleList& l) { l.setText(0, "two"); }, false},
        {"removed and put back",
         [](SubtitleList& l) {
             l.remove(0);
             l.insert(0, {"1", "2", "one"});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleList list(rows);
        const HistoryStep step = Record(list, c.name, [&] { c.change(list); });
        EXPECT_EQ(list.changesNothing(step.edits), c.nothing);
    }
}

TEST(HistoryTest, OneRowStepKeepsThatRowsBytesAndASmallRecord) {
    const std::string text(10000, 'x');
    Rows rows(1000, SubtitleRow{"1", "2", "short"});
    rows[500].text = text;
    SubtitleList list(rows);
    HistoryStep step = Record(list, "Modify", [&] { list.replace(500, {"1", "2", "new"}); });
    EXPECT_GE(step.edits.bytes(), text.size());
    EXPECT_LE(step.edits.bytes(), text.size() + 256);
    // The old line is pinned in the buffer, not copied: compaction keeps it and undo finds it.
    for (int i = 0; i < 2000; ++i)
        list.setText(i % 1000 == 500 ? 0 : std::size_t(i % 1000), "yy");
    list.setText(500, "new");
    list.undo(step.edits);
    EXPECT_EQ(list.at(500).text, text);
}

TEST(HistoryTest, UndoAndRedoOfLongFieldsTakeNoNewMemory) {
    // Start and end fields too long for a row's own record keep their lengths aside.
    const std::string longStart(4200, '7'), longEnd(5000, '8');
    SubtitleList list(Rows{{longStart, "1", "a"}, {"2", longEnd, "b"}, {"3", "4", "c"}});
    HistoryStep step = Record(list, "Modify", [&] {
        list.remove(0);
        list.insert(1, {longStart, longEnd, "moved"});
        list.replace(0, {"5", longEnd, "changed"});
    });
    list.undo(step.edits);
    list.redo(step.edits);
    const std::size_t memory = list.memoryBytes();
    for (int i = 0; i < 100; ++i) {
        list.undo(step.edits);
        list.redo(step.edits);
    }
    EXPECT_EQ(list.memoryBytes(), memory);
}

TEST(HistoryTest, BoundHoldsAfterUndoAndRedo) {
    // An undone whole-list step holds the list it took back: here a big one.
    SubtitleList list(Rows(2, SubtitleRow{"1", "2", "small"}));
    SubtitleList source(Rows(2, SubtitleRow{"1", "2", std::string(5000, 's')}));
    const Rows big(100, SubtitleRow{"1", "2", std::string(150, 'b')});
    ListAttributes attributes;
    History history(SIZE_MAX);
    const auto apply = [&](HistoryStep& s, bool undo) {
        ApplyStep(s, undo, s.side == ListSide::Source ? source : list, attributes);
    };
    for (int i = 0; i < 3; ++i) {
        HistoryStep step =
            Record(source, "Replace", [&] { source.setText(0, std::string(5000, char('a' + i))); });
        step.side = ListSide::Source;
        history.push(std::move(step));
    }
    HistoryStep whole;
    whole.wholeList = true;
    whole.other = SubtitleList(big);
    std::swap(list, whole.other);
    history.push(std::move(whole));
    ASSERT_EQ(history.size(), 4u);
    // All four fit; with the big list in the last, two Replaces of 5,000 bytes have to go.
    history.setLimit(history.bytes() + SubtitleList(big).memoryBytes() - 7000);
    // Undo: the step now holds the big list; the oldest steps go, the one undone stays.
    history.undo(apply);
    EXPECT_LE(history.bytes(), history.limit());
    EXPECT_LT(history.size(), 4u);
    EXPECT_GT(history.size(), 1u);
    ASSERT_TRUE(history.canRedo());
    EXPECT_TRUE(history.redoStep().wholeList);
    // Redo: the step holds the small list again.
    history.redo(apply);
    EXPECT_LE(history.bytes(), history.limit());
    EXPECT_EQ(list.count(), 100u);

    // Undone with no step left on the undo side to drop, the farthest redo steps go.
    SubtitleList other(Rows(2, SubtitleRow{"1", "2", "small"}));
    const auto applyOther = [&](HistoryStep& s, bool undo) {
        ApplyStep(s, undo, other, attributes);
    };
    History redoSide(SIZE_MAX);
    HistoryStep first;
    first.wholeList = true;
    first.other = SubtitleList(big);
    std::swap(other, first.other);
    redoSide.push(std::move(first));
    redoSide.push(Record(other, "Replace", [&] { other.setText(0, std::string(500, 'y')); }));
    redoSide.setLimit(redoSide.bytes());
    redoSide.undo(applyOther);
    redoSide.undo(applyOther); // the first step now holds the 100 rows
    EXPECT_EQ(redoSide.size(), 1u);
    EXPECT_TRUE(redoSide.canRedo());
    redoSide.redo(applyOther);
    EXPECT_EQ(other.count(), 100u);
}

TEST(HistoryTest, WholeListStepMovesTheOldListWithoutCopying) {
    SubtitleList list(Rows(100, SubtitleRow{"1", "2", "old"}));
    const char* const oldBytes = list.at(0).start.data();
    HistoryStep step;
    step.wholeList = true;
    step.other = SubtitleList(Rows(3, SubtitleRow{"5", "6", "new"}));
    ListAttributes attributes;
    ApplyStep(step, false, list, attributes); // the command itself: the lists change places
    EXPECT_EQ(step.other.at(0).start.data(), oldBytes);
    EXPECT_EQ(list.count(), 3u);
    ApplyStep(step, true, list, attributes);
    EXPECT_EQ(list.at(0).start.data(), oldBytes);
    EXPECT_EQ(list.count(), 100u);
}

TEST(HistoryTest, OldestStepsGoPastTheLimitButNeverTheLast) {
    const std::string big(1000, 'b');
    SubtitleList list(Rows(10, SubtitleRow{"1", "2", big}));
    History history(2500);
    for (int i = 0; i < 5; ++i) {
        history.push(Record(list, "Replace", [&] { list.setText(std::size_t(i), "small"); }));
        EXPECT_TRUE(history.bytes() <= 2500 || history.size() == 1) << history.bytes();
    }
    EXPECT_GE(history.size(), 1u);
    EXPECT_LT(history.size(), 5u);
    // The steps kept are the newest: undoing them all leaves the older ones done.
    const std::size_t kept = history.size();
    ListAttributes attributes;
    while (history.canUndo())
        history.undo([&](HistoryStep& s, bool undo) { ApplyStep(s, undo, list, attributes); });
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(list.at(i).text, i < 5 - kept ? "small" : big) << i;

    // A step bigger than the limit alone stays.
    History small(100);
    small.push(Record(list, "Replace All", [&] { list.setText(7, "c"); }));
    EXPECT_EQ(small.size(), 1u);
    EXPECT_TRUE(small.canUndo());
}

TEST(HistoryTest, NewStepClearsTheRedoSideAndClearEmptiesAll) {
    SubtitleList list(Rows(3, SubtitleRow{"1", "2", "t"}));
    History history;
    ListAttributes attributes;
    const auto apply = [&](HistoryStep& s, bool undo) { ApplyStep(s, undo, list, attributes); };
    history.push(Record(list, "Delete", [&] { list.remove(0); }));
    history.push(Record(list, "Delete", [&] { list.remove(0); }));
    history.undo(apply);
    EXPECT_TRUE(history.canRedo());
    history.push(Record(list, "Add", [&] { list.append({"9", "9", "n"}); }));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.size(), 2u);
    EXPECT_EQ(history.undoStep().name, "Add");
    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.bytes(), 0u);
}

// Commands, undos and redos at random on two lists, each result checked against copies of both
// lists kept after every step. Small lists and long texts make compaction and the lengths kept
// aside happen often; a small limit makes the oldest steps go.
TEST(HistoryTest, RandomRunAgreesWithAModel) {
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        auto pick = [&](std::size_t n) { return std::size_t(rng() % n); };
        auto text = [&] {
            const std::size_t k = pick(10);
            if (k == 0) return std::string();
            if (k == 1) return std::string(5000 + pick(100), char('a' + pick(26)));
            return std::string(1 + pick(30), char('a' + pick(26)));
        };
        auto row = [&] {
            return SubtitleRow{pick(20) == 0 ? std::string(4200, '7') : std::to_string(pick(999)),
                               std::to_string(pick(999)), text()};
        };
        SubtitleList lists[2];
        ListAttributes attributes[2];
        for (int i = 0; i < 5; ++i)
            lists[0].append(row());
        using State = std::pair<Rows, Rows>;
        std::deque<State> states{{lists[0].rows(), lists[1].rows()}};
        std::size_t at = 0;
        History history(seed == 4 ? 20000 : History::DefaultLimit());
        const auto apply = [&](HistoryStep& s, bool undo) {
            ApplyStep(s, undo, lists[s.side == ListSide::Source ? 0 : 1],
                      attributes[s.side == ListSide::Source ? 0 : 1]);
        };

        // The places of the steps the history let go: the oldest, then the farthest redo steps.
        const auto dropped = [&] {
            while (at > history.undoCount()) {
                states.pop_front();
                --at;
            }
            while (states.size() > history.size() + 1)
                states.pop_back();
        };

        for (int move = 0; move < 3000; ++move) {
            const std::size_t what = pick(12);
            if (what < 2 && history.canUndo()) {
                history.undo(apply);
                --at;
                dropped();
            } else if (what < 3 && history.canRedo()) {
                history.redo(apply);
                ++at;
                dropped();
            } else {
                HistoryStep step;
                step.side = pick(6) == 0 ? ListSide::Source : ListSide::Destination;
                SubtitleList& list = lists[step.side == ListSide::Source ? 0 : 1];
                SubtitleList& other = lists[step.side == ListSide::Source ? 1 : 0];
                const std::size_t n = list.count();
                const std::size_t kind = pick(8);
                if (kind == 0) {
                    step.wholeList = true;
                    step.other = pick(2) ? SubtitleList(other) : SubtitleList();
                    for (std::size_t k = pick(4); k > 0; --k)
                        step.other.append(row());
                    std::swap(list, step.other);
                } else {
                    list.startRecording(step.edits);
                    if (kind == 1 || n == 0) {
                        list.insert(pick(n + 1), row());
                    } else if (kind == 2) {
                        list.remove(pick(n));
                    } else if (kind == 3) {
                        list.replace(pick(n), row());
                    } else if (kind == 4) {
                        list.remove(pick(n));
                        list.insert(pick(n), row()); // Modify: Delete, then Add
                    } else if (kind == 5) {
                        for (std::size_t i = 0; i < n; ++i)
                            if (pick(2)) list.setText(i, text()); // Replace All, Apply new LB
                    } else {
                        list.setText(pick(n), text());
                    }
                    list.stopRecording();
                    if (step.edits.empty()) continue;
                }
                history.push(std::move(step));
                states.resize(at + 1);
                states.push_back({lists[0].rows(), lists[1].rows()});
                at = states.size() - 1;
                dropped();
            }
            if (seed == 4) ASSERT_TRUE(history.bytes() <= history.limit() || history.size() == 1);
            ASSERT_EQ(at, history.undoCount());
            ASSERT_EQ(SavedBytes(lists[0]), LinesOf(states[at].first)) << move;
            ASSERT_EQ(SavedBytes(lists[1]), LinesOf(states[at].second)) << move;
        }
    }
}

} // namespace
} // namespace lintaro
