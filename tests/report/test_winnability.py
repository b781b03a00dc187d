# SPDX-License-Identifier: MIT
"""The census report: its statistics, its reading of merged CSVs, its pages."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "solve", "report"))

from census import CensusError, Deal, consecutive_range, read_census, read_lines  # noqa: E402
from deals import notable, parse_dump  # noqa: E402
from figures import compare, effort_buckets, narrowed_bounds, share_bounds, tally, wilson  # noqa: E402
from longwins import HEADER as LONG_WINS_HEADER, read_long_searches  # noqa: E402
from proofs import HEADER as PROOFS_HEADER, read_store_proofs  # noqa: E402
import winnability  # noqa: E402

HEADER = "clock,verdict,nodes,ms,length"


def deals_from(*lines):
    return [d for _, d in sorted(read_lines(lines, "test", {}).items())]


class WilsonInterval(unittest.TestCase):
    def test_reference_values(self):
        # Newcombe (1998), "Two-sided confidence intervals for the single
        # proportion", table I, the score method without continuity correction.
        cases = [
            (81, 263, 0.2553, 0.3662),
            (15, 148, 0.0624, 0.1605),
            (0, 20, 0.0000, 0.1611),
            (1, 29, 0.0061, 0.1718),
        ]
        for successes, trials, low, high in cases:
            with self.subTest(successes=successes, trials=trials):
                got = wilson(successes, trials)
                self.assertAlmostEqual(got[0], low, places=4)
                self.assertAlmostEqual(got[1], high, places=4)

    def test_bounds_stay_inside_zero_and_one(self):
        for trials in (1, 7, 10_000):
            with self.subTest(trials=trials):
                self.assertEqual(wilson(0, trials)[0], 0.0)
                self.assertEqual(wilson(trials, trials)[1], 1.0)

    def test_unknown_deals_widen_the_interval_both_ways(self):
        # 40 won and 10 unknown of 100: the lower bound is that of 40/100,
        # the upper that of 50/100 (0.3094 to 0.4980 and 0.4038 to 0.5962).
        low, high = share_bounds(40, 10, 100)
        self.assertAlmostEqual(low, 0.3094, places=4)
        self.assertAlmostEqual(high, 0.5962, places=4)

    def test_impossible_counts_are_refused(self):
        for successes, trials in ((1, 0), (-1, 5), (6, 5)):
            with self.subTest(successes=successes, trials=trials):
                with self.assertRaises(ValueError):
                    wilson(successes, trials)


class ReadingCensus(unittest.TestCase):
    def test_shards_merge_by_concatenation(self):
        # Two shards joined with cat: a header inside, lines out of order.
        deals = deals_from(HEADER, "12,winnable,500,3,140", "10,not_winnable,90,1,0",
                           HEADER, "11,unknown_time,7000,60000,0", "")
        self.assertEqual([d.clock for d in deals], [10, 11, 12])
        self.assertEqual(tally(deals).unknown["unknown_time"], 1)

    def test_a_deal_met_twice(self):
        cases = [
            ("same answer twice", ["5,winnable,10,1,120", "5,winnable,10,1,120"], "winnable"),
            ("resume settles an unknown", ["5,unknown_nodes,99,9,0", "5,not_winnable,400,30,0"], "not_winnable"),
            ("a later unknown does not undo", ["5,winnable,10,1,120", "5,unknown_memory,99,9,0"], "winnable"),
        ]
        for name, lines, verdict in cases:
            with self.subTest(name):
                deals = deals_from(*lines)
                self.assertEqual(len(deals), 1)
                self.assertEqual(deals[0].verdict, verdict)

    def test_contradicting_verdicts_are_an_error(self):
        with self.assertRaisesRegex(CensusError, "clock 5 is not_winnable here but winnable"):
            deals_from("5,winnable,10,1,120", "5,not_winnable,10,1,0")

    def test_malformed_lines_name_their_place(self):
        cases = [
            ("5,winnable,10,1", "expected 5 or 6 fields"),
            ("5,lost,10,1,0", "unknown verdict"),
            ("5,winnable,ten,1,120", "whole numbers"),
            ("5,not_winnable,-3,1,0", "negative"),
            ("5,winnable,10,1,0", "winning line has moves"),
            ("5,not_winnable,10,1,12", "winning line has moves"),
        ]
        for line, reason in cases:
            with self.subTest(line=line):
                with self.assertRaisesRegex(CensusError, f"test:2: .*{reason}"):
                    deals_from(HEADER, line)

    def test_a_last_column_of_classes(self):
        deals = deals_from(HEADER + ",classes", "1,not_winnable,900,4,0,37", "2,winnable,10,1,90,",
                           HEADER, "3,unknown_nodes,99,9,0")
        self.assertEqual([d.classes for d in deals], [37, None, None])
        for line, reason in (("4,not_winnable,9,1,0,many", "whole numbers"), ("4,not_winnable,9,1,0,-2", "negative"),
                             ("4,not_winnable,9,1,0,2,7", "expected 5 or 6 fields")):
            with self.subTest(line=line):
                with self.assertRaisesRegex(CensusError, reason):
                    deals_from(line)

    def test_files_are_read_together(self):
        with tempfile.TemporaryDirectory() as folder:
            paths = [os.path.join(folder, name) for name in ("a.csv", "b.csv")]
            for path, line in zip(paths, ("2,winnable,10,1,100", "1,not_winnable,10,1,0")):
                with open(path, "w", encoding="utf-8") as file:
                    file.write(f"{HEADER}\n{line}\n")
            self.assertEqual([d.clock for d in read_census(paths)], [1, 2])

    def test_a_census_with_a_hole_is_refused(self):
        self.assertEqual(consecutive_range(deals_from("7,winnable,1,1,9", "8,winnable,1,1,9")), (7, 8))
        with self.assertRaisesRegex(CensusError, "miss 2 deal.*first at 8"):
            consecutive_range(deals_from("7,winnable,1,1,9", "10,winnable,1,1,9"))
        with self.assertRaises(CensusError):
            consecutive_range([])


class Figures(unittest.TestCase):
    def test_effort_buckets_by_decade(self):
        deals = deals_from("1,not_winnable,9,1,0", "2,winnable,10,1,90", "3,winnable,99,1,90",
                           "4,unknown_nodes,100000,1,0")
        rows = [(b.low, b.high, b.winnable, b.not_winnable, b.unknown) for b in effort_buckets(deals)]
        self.assertEqual(rows, [
            (0, 10, 0, 1, 0),
            (10, 100, 2, 0, 0),
            (100, 1000, 0, 0, 0),   # empty decades stay, so the table reads as a distribution
            (1000, 10000, 0, 0, 0),
            (10000, 100000, 0, 0, 0),
            (100000, 1000000, 0, 0, 1),
        ])

    def test_the_cost_of_the_games_ending_pairs_deals_by_clock(self):
        game = deals_from("1,winnable,5,1,90", "2,not_winnable,5,1,0", "3,not_winnable,5,1,0",
                          "4,unknown_time,5,1,0", "5,not_winnable,5,1,0", "6,unknown_nodes,5,1,0",
                          "7,winnable,5,1,90", "8,not_winnable,5,1,0")
        rules = deals_from("1,winnable,5,1,90", "2,winnable,5,1,90", "3,not_winnable,5,1,0",
                           "4,winnable,5,1,90", "5,unknown_nodes,5,1,0", "6,not_winnable,5,1,0",
                           "7,not_winnable,5,1,0", "9,winnable,5,1,90")
        paired = compare(game, rules)
        self.assertEqual(paired.deals, 7)
        self.assertEqual(paired.both_won, 1)
        self.assertEqual(paired.lost_to_ending, 1)        # clock 2
        self.assertEqual(paired.maybe_lost_to_ending, 2)  # clocks 4 and 5; 6 is lost either way
        self.assertEqual(paired.won_only_in_game, 1)      # clock 7: a solver fault to report
        self.assertEqual(paired.unmatched, 2)             # clocks 8 and 9
        # A deal a formula of the store proves lost is lost either way.
        self.assertEqual(compare(game, rules, lost_elsewhere={4}).maybe_lost_to_ending, 1)

    def test_each_run_narrows_the_other(self):
        # Clock 3 is lost by the rules alone, so lost in the game too; clock
        # 4 is won in the game, so won by the rules alone too.
        game = deals_from("1,winnable,5,1,90", "2,not_winnable,5,1,0", "3,unknown_nodes,5,1,0",
                          "4,winnable,5,1,90", "5,unknown_time,5,1,0")
        rules = deals_from("1,winnable,5,1,90", "2,not_winnable,5,1,0", "3,not_winnable,5,1,0",
                           "4,unknown_nodes,5,1,0", "5,unknown_time,5,1,0")
        in_game, by_rules = narrowed_bounds(game, rules)
        self.assertEqual((in_game.won, in_game.lost, in_game.open), (2, 2, 1))
        self.assertEqual((by_rules.won, by_rules.lost, by_rules.open), (2, 2, 1))
        self.assertEqual(in_game.proven, (0.4, 0.6))
        low, high = in_game.sampled
        self.assertEqual((low, high), (wilson(2, 5)[0], wilson(3, 5)[1]))

    def test_bounds_never_cross_when_the_runs_contradict(self):
        # Won in the game, lost by the rules alone: a solver fault, reported
        # by the comparison; the bounds keep the win.
        in_game, by_rules = narrowed_bounds(deals_from("1,winnable,5,1,90"), deals_from("1,not_winnable,5,1,0"))
        for bounds in (in_game, by_rules):
            self.assertLessEqual(*bounds.proven)
        self.assertEqual(compare(deals_from("1,winnable,5,1,90"), deals_from("1,not_winnable,5,1,0")).won_only_in_game, 1)

    def test_notable_deals_do_not_depend_on_finishing_order(self):
        lines = ["3,winnable,50,1,120", "1,winnable,50,1,130", "2,not_winnable,20,1,0",
                 "4,not_winnable,20,1,0", "5,unknown_time,9,900,0"]
        forward = notable(deals_from(*lines))
        backward = notable(deals_from(*reversed(lines)))
        self.assertEqual(forward, backward)
        picks = {what.split(":")[0]: deal.clock for what, deal in forward}
        self.assertEqual(picks["hardest winnable"], 1)
        self.assertEqual(picks["quickest proof of a loss"], 2)
        self.assertEqual(picks["slowest unknown"], 5)


class Dump(unittest.TestCase):
    def test_piles_of_a_dump(self):
        piles = parse_dump(["status 0 x", "redraw", "deck 2 6D 2S", "A0", "W0 AH", "W11 3D KS", "S 2H",
                            "held -"])
        self.assertEqual(piles["deck"], ["6D", "2S"])
        self.assertEqual(piles["A0"], [])
        self.assertEqual(piles["W11"], ["3D", "KS"])
        self.assertEqual(piles["S"], ["2H"])
        self.assertNotIn("held", piles)

    def test_a_deck_that_miscounts_is_refused(self):
        with self.assertRaises(ValueError):
            parse_dump(["deck 3 6D 2S"])


RUN = {"cores": "2", "cpu": "test CPU", "system": "Debian 12", "compiler": "g++ 12",
       "build_type": "RelWithDebInfo", "commit": "0000000", "date": "today", "budget.nodes": "1000",
       "game.command": "kestrune-solve --batch 1 4", "rules.command": "kestrune-solve --batch 1 4 --rules-only",
       "game.wall_s": "2.0", "rules.wall_s": "4.0"}


def write_range(folder, game, rules, run=RUN, lost=(), checks=None, proofs=None, store_lost=(), long_wins=None,
                class_searches=None):
    """A range's data folder as scripts/census.sh leaves it: `checks` gives
    the second proof's outcome of some of the lost deals; `proofs`, the lines
    of store-proofs.csv as scripts/prove-lost.sh writes it, and `store_lost`
    the deals it wrote an end of play for; `long_wins` and `class_searches`,
    the lines of long-wins.csv and class-search.csv as scripts/prove-won.sh
    writes them, with a line in won/ for each win."""
    os.makedirs(folder, exist_ok=True)
    for name, rows in (("long-wins.csv", long_wins), ("class-search.csv", class_searches)):
        if rows is None:
            continue
        with open(os.path.join(folder, name), "w", encoding="utf-8") as file:
            file.write("\n".join([LONG_WINS_HEADER, *rows]) + "\n")
        os.makedirs(os.path.join(folder, "won"), exist_ok=True)
        for line in rows:
            clock, verdict = line.split(",")[:2]
            if verdict == "winnable":
                with open(os.path.join(folder, "won", f"{clock}.replay"), "w", encoding="utf-8") as file:
                    file.write(f"clock {clock}\nstart\n")
    if proofs is not None:
        with open(os.path.join(folder, "store-proofs.csv"), "w", encoding="utf-8") as file:
            file.write("\n".join([PROOFS_HEADER, *proofs]) + "\n")
    for clock in store_lost:
        os.makedirs(os.path.join(folder, "store-lost"), exist_ok=True)
        with open(os.path.join(folder, "store-lost", f"{clock}.replay"), "w", encoding="utf-8") as file:
            file.write(f"clock {clock}\nstart\n")
    for name, lines in (("game.csv", game), ("rules-only.csv", rules)):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as file:
            file.write("\n".join([HEADER, *lines]) + "\n")
    with open(os.path.join(folder, "run.txt"), "w", encoding="utf-8") as file:
        file.write("# a comment\n" + "".join(f"{key}: {value}\n" for key, value in run.items()))
    for clock in lost:
        os.makedirs(os.path.join(folder, "lost"), exist_ok=True)
        with open(os.path.join(folder, "lost", f"{clock}.replay"), "w", encoding="utf-8") as file:
            file.write(f"clock {clock}\nstart\n")
    for clock, outcome in (checks or {}).items():
        with open(os.path.join(folder, "lost", f"{clock}.check"), "w", encoding="utf-8") as file:
            file.write(outcome + "\n")


# The census: clock 2 lost under both endings (the proof counts classes),
# 3 unknown, 5 lost only by the rules alone. The second range: its clock 11
# lost in the game with no end of play written, 12 unknown.
CENSUS = (["1,winnable,100,1,90", "2,not_winnable,300,7,0,41", "3,unknown_nodes,1000,1,0",
           "4,winnable,100,1,90", "5,unknown_time,1000,1,0"],
          ["1,winnable,100,1,90", "2,not_winnable,250,6,0,40", "3,unknown_nodes,1000,1,0",
           "4,winnable,100,1,90", "5,not_winnable,900,3,0"])
SECOND = (["10,winnable,100,1,90", "11,not_winnable,80,1,0", "12,unknown_nodes,1000,1,0", "13,winnable,100,1,90"],
          ["10,winnable,100,1,90", "11,not_winnable,80,1,0", "12,unknown_nodes,1000,1,0", "13,winnable,100,1,90"])


class Page(unittest.TestCase):
    def write(self, game, rules):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "winnability.md")
            census = winnability.Range("the census", folder, deals_from(*game), deals_from(*rules), RUN)
            winnability.write_report(path, [census])
            with open(path, encoding="utf-8") as file:
                return file.read()

    def test_figures_of_a_small_census(self):
        page = self.write(["1,winnable,100,1,90", "2,not_winnable,300,1,0", "3,unknown_nodes,100,1,0",
                           "4,winnable,100,1,90"],
                          ["1,winnable,100,1,90", "2,winnable,300,1,90", "3,winnable,100,1,90",
                           "4,winnable,100,1,90"])
        self.assertIn("| winnable | 2 | 4 |", page)
        self.assertIn("| deals per second | 2 | 1 |", page)
        self.assertIn("| positions per second | 300 | 150 |", page)
        self.assertIn("**50.00 % are proven winnable** and 25.00 % proven lost, so between 50.00 % and 75.00 %", page)
        self.assertIn("1 can be won by the rules alone but not in the game (25.00 %)", page)
        self.assertIn("has not been run into these CSVs", page)
        self.assertNotIn("Warning", page)

    def test_no_loss_proven_says_so(self):
        page = self.write(["1,winnable,1,1,9", "2,unknown_nodes,1,1,0"], ["1,winnable,1,1,9", "2,unknown_nodes,1,1,0"])
        self.assertIn("No deal of the census has been proven lost", page)
        self.assertIn("between 50.00 % and 100.00 %", page)

    def test_runs_over_different_deals_are_refused(self):
        with self.assertRaisesRegex(CensusError, "rules-only run 1 to 3"):
            self.write(["1,winnable,1,1,9", "2,winnable,1,1,9"],
                       ["1,winnable,1,1,9", "2,winnable,1,1,9", "3,winnable,1,1,9"])


class TwoRanges(unittest.TestCase):
    """The page from data folders as the census script leaves them."""

    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as folder:
            data = os.path.join(folder, "data")
            write_range(data, *CENSUS, lost=(2, 5), checks={2: "confirmed", 5: "open"})
            write_range(os.path.join(data, "range2"), *SECOND,
                        run=dict(RUN, **{"game.command": "kestrune-solve --batch 10 4"}))
            census = winnability.read_range("the census", data)
            second = winnability.read_range("the second range", os.path.join(data, "range2"))
            cls.ranges = [census, second]
            path = os.path.join(folder, "docs", "winnability.md")
            os.makedirs(os.path.dirname(path))
            winnability.write_report(path, cls.ranges)
            with open(path, encoding="utf-8") as file:
                cls.page = file.read()

    def test_each_loss_is_listed_with_its_search_and_end_of_play(self):
        rows = [line for line in self.page.splitlines() if line.startswith("| the ")]
        self.assertIn("| the census | 2 | both endings | 300 | 41 | 7 | [2.replay](../data/lost/2.replay) "
                      "| confirmed |", rows)
        self.assertIn("| the census | 5 | the rules alone | 900 | — | 3 | [5.replay](../data/lost/5.replay) "
                      "| open |", rows)
        self.assertIn("| the second range | 11 | both endings | 80 | — | 1 | not written | not run |", rows)
        clocks = [row.split("|")[2].strip() for row in rows]
        self.assertEqual(clocks, ["2", "5", "11"], "an unknown deal is no loss")
        self.assertIn("3 deal(s) proven lost, 1 of them confirmed by a second proof", self.page)

    def test_bounds_of_each_range(self):
        # Census: 2 won, lost 2 and 5 (5 by the rules alone), 3 open.
        self.assertIn("Of the census's 5 deals (clocks 1 to 5), **40.00 % are proven winnable** and 40.00 % "
                      "proven lost, so between 40.00 % and 60.00 % of them", self.page)
        self.assertIn("Of the second range's 4 deals (clocks 10 to 13), **50.00 % are proven winnable** and "
                      "25.00 % proven lost, so between 50.00 % and 75.00 %", self.page)
        self.assertIn("| share of these deals winnable: proven won to not proven lost | 40.00 % to 60.00 % | "
                      "40.00 % to 60.00 % | 50.00 % to 75.00 % | 50.00 % to 75.00 % |", self.page)

    def test_both_ranges_are_told_how_to_run(self):
        self.assertIn("KESTRUNE_CENSUS_FROM=1 KESTRUNE_CENSUS_COUNT=5 bash scripts/census.sh ", self.page)
        self.assertIn("KESTRUNE_CENSUS_FROM=10 KESTRUNE_CENSUS_COUNT=4 bash scripts/census.sh range2 ", self.page)
        self.assertIn("| | the census, the game's ending | the census, rules alone | the second range, the game's "
                      "ending | the second range, rules alone |", self.page)


def refuses_each(test, reader, name, header, cases):
    """Each case's lines, in a file `name` under its header, refused by
    `reader` with the line's place and the case's reason."""
    for case, lines, why in cases:
        with test.subTest(case), tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, name)
            with open(path, "w", encoding="utf-8") as file:
                file.write(header + "\n" + lines + "\n")
            with test.assertRaisesRegex(CensusError, rf"{name}:\d+: .*{why}"):
                reader(path)


class StoreProofs(unittest.TestCase):
    """The proofs of loss by the formulas of the store."""

    def test_malformed_lines_name_their_place(self):
        cases = [("an answer no solver gives", "3,store,maybe,5,-,-,-,-", "answer"),
                 ("stopped though the other found no order", "3,store,unsatisfiable,5,-,-,-,-", "stopped only by"),
                 ("both stopped", "3,store,-,-,-,-,-,-", "stopped only by"),
                 ("CaDiCaL stopped by CryptoMiniSat's running out of time", "3,on-top,-,-,open,9,-,-",
                  "stopped only by"),
                 ("a stopped solver with seconds", "3,store,-,5,satisfiable,9,-,-", "no seconds"),
                 ("an answer without seconds", "3,store,satisfiable,-,-,-,-,-", "no seconds"),
                 ("a proof's verdict no checker gives", "3,store,unsatisfiable,5,unsatisfiable,9,fine,20",
                  "proof is"),
                 ("CaDiCaL unsatisfiable and no proof", "3,store,unsatisfiable,5,open,9,-,-", "exactly where"),
                 ("a proof though CaDiCaL had no answer", "3,store,open,5,unsatisfiable,9,verified,20",
                  "exactly where"),
                 ("the solvers disagree", "3,store,unsatisfiable,5,satisfiable,9,verified,20", "disagree"),
                 ("a proof without seconds", "3,store,unsatisfiable,5,unsatisfiable,9,verified,-", "no seconds"),
                 ("seconds not a number", "3,store,unsatisfiable,5,unsatisfiable,long,verified,20", "whole numbers"),
                 ("a field short", "3,store,satisfiable,5,-,-,-", "8 fields"),
                 ("a formula the script does not write", "3,whole,satisfiable,5,-,-,-,-", "formula is"),
                 ("a clock twice", "3,store,satisfiable,5,-,-,-,-\n3,store,open,9,open,9,-,-", "a second time")]
        refuses_each(self, read_store_proofs, "store-proofs.csv", PROOFS_HEADER, cases)

    def test_no_file_no_proofs(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(read_store_proofs(os.path.join(folder, "store-proofs.csv")), {})

    def page(self, proofs, store_lost=()):
        with tempfile.TemporaryDirectory() as folder:
            data = os.path.join(folder, "data")
            write_range(data, *CENSUS, lost=(2, 5), checks={2: "confirmed"}, proofs=proofs, store_lost=store_lost)
            census = winnability.read_range("the census", data)
            path = os.path.join(folder, "docs", "winnability.md")
            os.makedirs(os.path.dirname(path))
            winnability.write_report(path, [census])
            with open(path, encoding="utf-8") as file:
                return census, file.read()

    def test_a_loss_by_a_formula_counts_in_both_runs(self):
        # Clock 3, open in both runs, is proven lost, by either formula, its
        # end of play written or not. Clock 5, which the rules alone lose, has
        # a satisfiable formula: satisfiable says nothing.
        cases = [("store", "the store alone", (), "not written",
                  ["| the census | the store alone | 2 | 1 | 1 | 0 | 80 s |"]),
                 ("on-top", "the leaving card on top", (3,), "[3.replay](../data/store-lost/3.replay)",
                  ["| the census | the store alone | 1 | 0 | 1 | 0 | 2 s |",
                   "| the census | the leaving card on top | 1 | 1 | 0 | 0 | 80 s |"])]
        for formula, named, store_lost, end, tallies in cases:
            with self.subTest(formula):
                census, page = self.page([f"3,{formula},unsatisfiable,41,unsatisfiable,80,verified,120",
                                          "5,store,satisfiable,2,-,-,-,-"], store_lost)
                self.assertEqual(census.store_lost, {3})
                self.assertEqual((census.game_bounds.lost, census.game_bounds.open), (3, 0))
                self.assertEqual((census.rules_bounds.lost, census.rules_bounds.open), (3, 0))
                rows = [line for line in page.splitlines() if line.startswith("| the census |")]
                self.assertIn(f"| the census | 3 | {named} | — | — | 41 000 | {end} | "
                              "CaDiCaL's proof checked, 120 s; CryptoMiniSat unsatisfiable too, 80 s |", rows)
                self.assertEqual([row for row in rows if " s |" in row and "proof checked" not in row], tallies)
                self.assertIn("3 deal(s) proven lost, 2 of them confirmed by a second proof", page)

    def test_a_checked_proof_decides_without_the_second_solver(self):
        census, page = self.page(["3,on-top,unsatisfiable,41,open,900,verified,120"])
        self.assertEqual(census.store_lost, {3})
        self.assertIn("| the census | 3 | the leaving card on top | — | — | 41 000 | not written | "
                      "CaDiCaL's proof checked, 120 s; CryptoMiniSat no answer in 900 s |", page)
        self.assertIn("| the census | the leaving card on top | 1 | 1 | 0 | 0 | 41 s |", page)

    def test_answers_within_a_second_are_not_shown_as_none(self):
        # The script writes whole seconds, rounded: 0 is a quick answer.
        _, page = self.page(["3,on-top,unsatisfiable,0,unsatisfiable,0,verified,1"])
        self.assertIn("| the census | 3 | the leaving card on top | — | — | under 1 000 | not written | "
                      "CaDiCaL's proof checked, 1 s; CryptoMiniSat unsatisfiable too, under 1 s |", page)

    def test_no_loss_without_a_checked_proof(self):
        cases = [("CryptoMiniSat alone", "3,store,open,900,unsatisfiable,41,-,-", "| 1 | 0 | 0 | 1 | 41 s |"),
                 ("CaDiCaL out of time, CryptoMiniSat stopped", "3,store,open,900,-,-,-,-",
                  "| 1 | 0 | 0 | 1 | — |"),
                 ("the proof's check ran out of time", "3,store,unsatisfiable,41,unsatisfiable,80,open,900",
                  "| 1 | 0 | 0 | 1 | 80 s |"),
                 ("the checker refused the proof", "3,store,unsatisfiable,41,unsatisfiable,80,refused,120",
                  "| 1 | 0 | 0 | 0 | 80 s |")]
        for name, line, row in cases:
            with self.subTest(name):
                census, page = self.page([line])
                self.assertEqual(census.store_lost, set())
                self.assertEqual(census.game_bounds.open, 1)
                self.assertIn(f"| the census | the store alone {row}", page)
                self.assertEqual("The checker refused CaDiCaL's proof for 3" in page, "refused" in line)

    def test_either_solver_finding_an_order_decides(self):
        # The solver stopped by the other's order has no answer, and its time
        # is no answer's time either.
        census, page = self.page(["3,store,-,-,satisfiable,30,-,-", "5,store,satisfiable,7,-,-,-,-"])
        self.assertEqual(census.store_lost, set())
        self.assertIn("| the census | the store alone | 2 | 0 | 2 | 0 | 30 s |", page)

    def test_a_proof_of_a_deal_outside_the_range_is_refused(self):
        with self.assertRaisesRegex(CensusError, "clock 99, which is not in its census"):
            self.page(["99,store,unsatisfiable,41,unsatisfiable,80,verified,120"])


class LongSearches(unittest.TestCase):
    """The wins of the longer search for wins."""

    def test_malformed_lines_name_their_place(self):
        cases = [("a field short", "3,winnable,900,41,120", "6 fields"),
                 ("a batch's field wrong", "3,won,900,41,120,300", "unknown verdict"),
                 ("a win without its moves", "3,winnable,900,41,0,300", "winning line has moves"),
                 ("seconds not a number", "3,winnable,900,41,120,long", "whole number"),
                 ("no time given", "3,unknown_time,900,41,0,0", "some time"),
                 ("a clock twice", "3,winnable,900,41,120,300\n3,unknown_time,900,41,0,300", "a second time")]
        refuses_each(self, read_long_searches, "long-wins.csv", LONG_WINS_HEADER, cases)

    def page(self, long_wins, proofs=None, second=None, class_searches=None):
        with tempfile.TemporaryDirectory() as folder:
            data = os.path.join(folder, "data")
            write_range(data, *CENSUS, lost=(2, 5), proofs=proofs, long_wins=long_wins, class_searches=class_searches)
            ranges = [winnability.read_range("the census", data)]
            if second is not None:
                write_range(os.path.join(data, "range2"), *SECOND, long_wins=second)
                ranges.append(winnability.read_range("the second range", os.path.join(data, "range2")))
            path = os.path.join(folder, "docs", "winnability.md")
            os.makedirs(os.path.dirname(path))
            winnability.write_report(path, ranges)
            with open(path, encoding="utf-8") as file:
                return ranges, file.read()

    def test_a_win_counts_in_both_runs(self):
        # Clock 3, open in both runs of the census, is won; 12, open in the
        # second range, stays unknown.
        (census, second), page = self.page(["3,winnable,5000000,41000,388,300"],
                                           second=["12,unknown_time,90000000,300000,0,300"])
        self.assertEqual(census.long_won, {3})
        self.assertEqual((census.game_bounds.won, census.game_bounds.lost, census.game_bounds.open), (3, 2, 0))
        self.assertEqual((census.rules_bounds.won, census.rules_bounds.open), (3, 0))
        self.assertEqual((second.game_bounds.won, second.game_bounds.open), (2, 1))
        # The census's cost of the game's ending: 3 is won either way now, and
        # 5 stays open only there, lost by the rules alone.
        self.assertEqual(compare(census.game, census.rules, census.store_lost, census.long_won).both_won, 3)
        self.assertIn("| proven winnable, with the other run's wins and the longer searches' | 3 | 3 | 2 | 2 |", page)
        self.assertIn("| the census | 1 | 1 | 0 | 300 | 5 000 000 |", page)
        self.assertIn("| the second range | 1 | 0 | 1 | 300 | — |", page)
        self.assertIn("| the census | 3 | 5 000 000 | 41 | 388 | [3.replay](../data/won/3.replay) |", page)

    def test_no_search_says_how_to_run_one(self):
        _, page = self.page(None)
        self.assertIn("have not been searched longer for a win: `bash scripts/prove-won.sh`", page)
        self.assertIn("| proven winnable, with the other run's wins | 2 | 2 |", page)

    def test_a_win_that_a_proof_loses_is_refused(self):
        cases = [("a loss the search proved", ["2,winnable,900,41,120,300"], None),
                 ("a loss a formula proved", ["3,winnable,900,41,120,300"],
                  ["3,on-top,unsatisfiable,41,unsatisfiable,80,verified,120"])]
        for name, long_wins, proofs in cases:
            with self.subTest(name), self.assertRaisesRegex(CensusError, "won by a longer search and proven lost"):
                self.page(long_wins, proofs)

    def test_the_class_search_decides_both_ways(self):
        # Clock 3, open in both runs, is won by the class search; the second
        # range's 12 is lost by it, so lost in both of its runs.
        (census,), page = self.page(None, class_searches=["3,winnable,700000,9000,300,300"])
        self.assertEqual(census.class_won, {3})
        self.assertEqual((census.game_bounds.won, census.game_bounds.open), (3, 0))
        self.assertIn("| the census | 1 | 1 | 0 | 0 | 300 |", page)
        self.assertIn("| the census | 3 | 700 000 | 9 | 300 | [3.replay](../data/won/3.replay) |", page)
        with tempfile.TemporaryDirectory() as folder:
            write_range(folder, *SECOND, class_searches=["12,not_winnable,3000,9000,0,300"])
            os.makedirs(os.path.join(folder, "class-lost"))
            with open(os.path.join(folder, "class-lost", "12.check"), "w", encoding="utf-8") as file:
                file.write("confirmed\n")
            second = winnability.read_range("the second range", folder)
            lines = winnability.lost_section([second], folder)
        self.assertEqual(second.class_lost, {12})
        self.assertIn("2 deal(s) proven lost, 1 of them confirmed", lines[0])
        self.assertIn("| the second range | 12 | the rules alone, the class search with the check of the store | "
                      "3 000 | — | 9 000 | not written | confirmed |", lines)
        self.assertEqual((second.game_bounds.lost, second.game_bounds.open), (2, 0))
        self.assertEqual((second.rules_bounds.lost, second.rules_bounds.open), (2, 0))

    def test_a_class_search_win_that_a_proof_loses_is_refused(self):
        with self.assertRaisesRegex(CensusError, "clock 3 is won by a longer search and proven lost"):
            self.page(["3,winnable,900,41,120,300"], class_searches=["3,not_winnable,900,41,0,300"])

    def test_a_win_outside_the_range_is_refused(self):
        with self.assertRaisesRegex(CensusError, "long-wins.csv has clock 99, which is not in its census"):
            self.page(["99,winnable,900,41,120,300"])


try:
    import matplotlib  # noqa: F401
    HAVE_MATPLOTLIB = True
except ImportError:
    HAVE_MATPLOTLIB = False


@unittest.skipUnless(HAVE_MATPLOTLIB, "matplotlib is not installed")
class Charts(unittest.TestCase):
    def test_charts_of_every_kind_of_census(self):
        import charts
        mixed = [Deal(clock, ("winnable", "not_winnable", "unknown_time")[clock % 3], 10 ** (clock % 7), 1,
                      90 if clock % 3 == 0 else 0) for clock in range(1, 400)]
        all_won = [Deal(clock, "winnable", 1, 1, 90) for clock in range(1, 3)]
        cases = [("mixed, with a node budget", mixed, 10 ** 6), ("one verdict, two deals, no budget", all_won, None)]
        for name, deals, budget in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                share, effort = os.path.join(folder, "share.png"), os.path.join(folder, "effort.png")
                charts.draw_running_share([("game", deals, charts.RANGE_COLOURS[0], False),
                                           ("rules", deals, charts.RANGE_COLOURS[0], True)], share)
                charts.draw_effort(deals, budget, effort)
                for path in (share, effort):
                    with open(path, "rb") as file:
                        self.assertEqual(file.read(8), b"\x89PNG\r\n\x1a\n")

    def test_the_script_finds_the_second_range(self):
        with tempfile.TemporaryDirectory() as folder:
            data, out = os.path.join(folder, "data"), os.path.join(folder, "docs")
            write_range(data, *CENSUS, lost=(2, 5))
            script = os.path.join(os.path.dirname(winnability.__file__), "winnability.py")
            run = lambda: subprocess.run([sys.executable, "-B", script, "--data", data, "--out", out],
                                         capture_output=True, text=True)
            first = run()
            self.assertEqual(first.returncode, 0, first.stderr)
            with open(os.path.join(out, "winnability.md"), encoding="utf-8") as file:
                self.assertNotIn("Of the second range's", file.read())
            write_range(os.path.join(data, "range2"), *SECOND)
            second = run()
            self.assertEqual(second.returncode, 0, second.stderr)
            with open(os.path.join(out, "winnability.md"), encoding="utf-8") as file:
                self.assertIn("Of the second range's 4 deals", file.read())
            for chart in ("winnability-share.png", "winnability-effort.png"):
                self.assertTrue(os.path.getsize(os.path.join(out, chart)) > 0)

    def test_a_broken_census_ends_with_status_2(self):
        with tempfile.TemporaryDirectory() as folder:
            write_range(folder, ["1,winnable,1,1,9", "3,winnable,1,1,9"], ["1,winnable,1,1,9", "3,winnable,1,1,9"])
            script = os.path.join(os.path.dirname(winnability.__file__), "winnability.py")
            result = subprocess.run([sys.executable, "-B", script, "--data", folder, "--out", folder],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 2)
            self.assertRegex(result.stderr, r"^winnability: .*miss 1 deal")


if __name__ == "__main__":
    unittest.main()
