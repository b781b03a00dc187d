#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes docs/winnability.md and its two charts from the census CSVs.

    python3 tools/solve/report/winnability.py [--replay PATH/kestrune-replay]

Reads docs/data/game.csv (the game's own ending), docs/data/rules-only.csv
(the same deals with --rules-only) and docs/data/run.txt (what was run and on
what, as scripts/census.sh records it), the same three files of the second
range in docs/data/range2/ when that has been run, the end of play of
each deal proven lost in lost/CLOCK.replay beside its range's CSVs,
store-proofs.csv and store-lost/CLOCK.replay beside them where
scripts/prove-lost.sh has run, and long-wins.csv and won/CLOCK.replay where
scripts/prove-won.sh has.
Everything in the report is computed here from those files; nothing is typed
in by hand.
"""

import argparse
import os
import sys
from dataclasses import dataclass, field

sys.dont_write_bytecode = True

from census import CensusError, NOT_WINNABLE, UNKNOWN, consecutive_range, read_census  # noqa: E402
from deals import layout, notable  # noqa: E402
from figures import compare, effort_buckets, narrowed_bounds, tally  # noqa: E402
from longwins import read_long_searches  # noqa: E402
from proofs import FORMULAS, UNSATISFIABLE, read_store_proofs  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
RUNNING_CHART = "winnability-share.png"
EFFORT_CHART = "winnability-effort.png"
SECOND_RANGE = "range2"


@dataclass
class Range:
    """One range of consecutive deals, decided under both endings."""
    title: str      # "the census", "the second range"
    folder: str     # where its CSVs are
    game: list
    rules: list
    info: dict
    store_proofs: dict = field(default_factory=dict)  # clock: StoreProof
    long_searches: dict = field(default_factory=dict)  # clock: LongSearch
    class_searches: dict = field(default_factory=dict)  # clock: LongSearch, of the class search

    def __post_init__(self):
        self.first, self.last = consecutive_range(self.game)
        rules_range = consecutive_range(self.rules)
        if rules_range != (self.first, self.last):
            raise CensusError(f"{self.title}: the game's run holds clocks {self.first} to {self.last}, "
                              f"the rules-only run {rules_range[0]} to {rules_range[1]}")
        self.game_tally, self.rules_tally = tally(self.game), tally(self.rules)
        clocks = {d.clock for d in self.game}
        for name, rows in (("store-proofs.csv", self.store_proofs), ("long-wins.csv", self.long_searches),
                           ("class-search.csv", self.class_searches)):
            strays = sorted(set(rows) - clocks)
            if strays:
                raise CensusError(f"{self.title}: {name} has clock {strays[0]}, which is not in its census")
        self.store_lost = {clock for clock, proof in self.store_proofs.items() if proof.lost}
        self.long_won = {clock for clock, search in self.long_searches.items() if search.deal.won}
        self.class_won = {clock for clock, search in self.class_searches.items() if search.deal.won}
        self.class_lost = {clock for clock, search in self.class_searches.items()
                           if search.deal.verdict == NOT_WINNABLE}
        # Decided past the census's own runs: lost under the rules alone, so
        # in the game too, and won in the game by a line played through it.
        self.lost_elsewhere = self.store_lost | self.class_lost
        self.won_elsewhere = self.long_won | self.class_won
        # A line that plays to the win and a proof of loss cannot both stand:
        # one of the two tools is wrong, and the page must not average them.
        searched_lost = {d.clock for d in (*self.game, *self.rules) if d.verdict == NOT_WINNABLE}
        both = sorted(self.won_elsewhere & (self.lost_elsewhere | searched_lost))
        if both:
            raise CensusError(f"{self.title}: clock {both[0]} is won by a longer search and proven lost")
        self.game_bounds, self.rules_bounds = narrowed_bounds(self.game, self.rules, self.lost_elsewhere,
                                                              self.won_elsewhere)

    @property
    def clocks(self):
        return f"clocks {self.first} to {self.last}"


def read_range(title, folder):
    return Range(title, folder, read_census([os.path.join(folder, "game.csv")]),
                 read_census([os.path.join(folder, "rules-only.csv")]),
                 read_run_info(os.path.join(folder, "run.txt")),
                 read_store_proofs(os.path.join(folder, "store-proofs.csv")),
                 read_long_searches(os.path.join(folder, "long-wins.csv")),
                 read_long_searches(os.path.join(folder, "class-search.csv")))


def read_run_info(path):
    """The `key: value` lines that scripts/census.sh writes."""
    info = {}
    with open(path, encoding="utf-8") as file:
        for line in file:
            key, sep, value = line.partition(":")
            if sep and not line.startswith("#"):
                info[key.strip()] = value.strip()
    return info


def number(value):
    """Whole numbers with a space between thousands, as in docs/performance.md."""
    return f"{value:,}".replace(",", " ")


def percent(share, digits=2):
    return f"{100 * share:.{digits}f} %"


def interval(bounds):
    return f"{percent(bounds[0])} to {percent(bounds[1])}"


def between(bounds):
    return f"between {percent(bounds[0])} and {percent(bounds[1])}"


def rate(amount, seconds):
    if not seconds:
        return "—"
    per_second = amount / seconds
    if per_second >= 1e6:
        return f"{per_second / 1e6:.2f} million"
    return number(round(per_second))


def duration(seconds):
    minutes, rest = divmod(round(seconds), 60)
    return f"{minutes} min {rest:02d} s" if minutes else f"{seconds:.1f} s"


def census_command(info, first, last, second=False):
    """The scripts/census.sh command line that gives this run again."""
    settings = []
    if first != (1_700_000_000 if second else 1_000_000_000):
        settings.append(f"KESTRUNE_CENSUS_FROM={first}")
    if last - first + 1 != 10_000:
        settings.append(f"KESTRUNE_CENSUS_COUNT={last - first + 1}")
    words = info["game.command"].split()
    extra = words[words.index("--jobs") + 2:] if "--jobs" in words else []
    if extra:
        settings.append(f'KESTRUNE_CENSUS_BUDGET="{" ".join(extra)}"')
    return " ".join(settings + ["bash scripts/census.sh" + (f" {SECOND_RANGE}" if second else "")])


def budget(info, prefix="budget."):
    parts = []
    if info.get(prefix + "nodes", "").isdigit():
        parts.append(f"{number(int(info[prefix + 'nodes']))} positions")
    if info.get(prefix + "memory", "").isdigit():
        parts.append(f"{number(int(info[prefix + 'memory']))} MB of memory (shared by the workers)")
    if info.get(prefix + "time", "").isdigit():
        parts.append(f"{info[prefix + 'time']} s of wall time")
    return ", ".join(parts) or "not recorded"


def budget_lines(info):
    if info.get("budget.defaults"):
        return [f"- Budget of each deal, the solver's defaults: {budget(info)}."]
    lines = [f"- Budget of each deal: {budget(info)}."]
    defaults = budget(info, "budget.default.")
    if defaults != "not recorded" and defaults != budget(info):
        lines.append(f"  The solver's defaults are {defaults}; with a smaller budget a deal that the "
                     "search cannot settle costs less time, and more deals stay unknown.")
    return lines


def figures_table(ranges):
    """Rows of the main table, one column per run of each range."""
    runs = [(r, kind) for r in ranges for kind in ("game", "rules")]

    def cells(cell):
        return [cell(r, kind, r.game_tally if kind == "game" else r.rules_tally,
                     r.game_bounds if kind == "game" else r.rules_bounds,
                     float(r.info[f"{kind}.wall_s"])) for r, kind in runs]

    rows = [("deals", cells(lambda r, k, t, b, w: number(t.deals))),
            ("winnable", cells(lambda r, k, t, b, w: number(t.winnable))),
            ("not winnable", cells(lambda r, k, t, b, w: number(t.not_winnable)))]
    for kind in UNKNOWN:
        rows.append((f"unknown, out of {kind.removeprefix('unknown_')}",
                     cells(lambda r, k, t, b, w, kind=kind: number(t.unknown[kind]))))
    rows += [
        ("proven winnable, with the other run's wins" + (" and the longer searches'" if any(
            r.won_elsewhere for r in ranges) else ""), cells(lambda r, k, t, b, w: number(b.won))),
        ("proven lost, with the other run's losses" + (" and those proven elsewhere" if any(
            r.lost_elsewhere for r in ranges) else ""), cells(lambda r, k, t, b, w: number(b.lost))),
        ("share of these deals winnable: proven won to not proven lost",
         cells(lambda r, k, t, b, w: interval(b.proven))),
        ("share of all deals: 95 % interval (Wilson; open deals as lost / as won)",
         cells(lambda r, k, t, b, w: interval(b.sampled))),
        ("wall time", cells(lambda r, k, t, b, w: duration(w))),
        ("deals per second", cells(lambda r, k, t, b, w: rate(t.deals, w))),
        ("positions per second", cells(lambda r, k, t, b, w: rate(t.nodes, w))),
        ("positions searched", cells(lambda r, k, t, b, w: number(t.nodes))),
        ("deal time, summed over the workers", cells(lambda r, k, t, b, w: duration(t.ms / 1000))),
        ("load average during the run (mean / highest)",
         cells(lambda r, k, t, b, w: f"{r.info.get(f'{k}.load_mean', '?')} / {r.info.get(f'{k}.load_max', '?')}")),
    ]
    label = {"game": "the game's ending", "rules": "rules alone"}
    heads = [f"{r.title}, {label[kind]}" if len(ranges) > 1 else label[kind] for r, kind in runs]
    lines = ["| | " + " | ".join(heads) + " |", "|---|" + "---:|" * len(runs)]
    lines += [f"| {what} | " + " | ".join(row) + " |" for what, row in rows]
    return lines


# Every deal decided but a handful: at most 5 of 10 000 left unknown.
UNKNOWN_TARGET = 0.0005


def targets(r):
    """The solver's own targets for a census of this size, met or not."""
    game_tally, wall_s = r.game_tally, float(r.info["game.wall_s"])
    if game_tally.deals < 10_000:
        return f"The solver's targets are set for 10 000 deals; {r.title} is smaller."
    if not r.info.get("budget.defaults"):
        return ("The solver's targets (10 000 deals in under 10 minutes, at most 0.05 % unknown) are set for "
                f"its default budget; {r.title} used another, so they are not judged here.")
    per_10k = wall_s * 10_000 / game_tally.deals
    unknown_share = game_tally.unknown_total / game_tally.deals
    text = (f"Targets on {r.title}: 10 000 deals in under 10 minutes of wall time ({duration(per_10k)} "
            f"for 10 000 here: {'met' if per_10k < 600 else 'missed'}); at most 0.05 % unknown "
            f"({percent(unknown_share)}: {'met' if unknown_share <= UNKNOWN_TARGET else 'missed'}).")
    if r.store_proofs or r.long_searches or r.class_searches:
        still_open = r.game_bounds.open / r.game_bounds.deals
        provers = ["the rules alone"] + (["the formulas of the store"] if r.store_proofs else []) + (
            ["the class search with the check of the store"] if r.class_lost else [])
        losses = f"the losses {', '.join(provers[:-1])}{' and ' if len(provers) > 1 else ''}{provers[-1]} prove"
        settled = f"the wins of the longer searches and {losses}" if r.won_elsewhere else losses
        text += (f" With {settled}, {number(r.game_bounds.open)} "
                 f"stay open ({percent(still_open)}: {'met' if still_open <= UNKNOWN_TARGET else 'missed'}).")
    return text


def summary(r):
    b, rb = r.game_bounds, r.rules_bounds
    return (f"Of {r.title}'s {number(b.deals)} deals ({r.clocks}), **{percent(b.won / b.deals)} are proven "
            f"winnable** and {percent(b.lost / b.deals)} proven lost, so {between(b.proven)} of them "
            f"are winnable; as a sample of all the game's deals, 95 % interval {interval(b.sampled)}. "
            f"With the rules alone {interval(rb.proven)} ({interval(rb.sampled)}).")


def effort_table(deals):
    buckets = effort_buckets(deals)
    total = len(deals)
    lines = ["| positions searched | deals | winnable | not winnable | unknown | share of deals | decided by then |",
             "|---|---:|---:|---:|---:|---:|---:|"]
    decided = 0
    for bucket in buckets:
        decided += bucket.winnable + bucket.not_winnable
        span = f"{number(bucket.low)} to {number(bucket.high - 1)}"
        lines.append(f"| {span} | {number(bucket.deals)} | {number(bucket.winnable)} | "
                     f"{number(bucket.not_winnable)} | {number(bucket.unknown)} | "
                     f"{percent(bucket.deals / total, 1)} | {percent(decided / total, 1)} |")
    return lines


def card_list(cards):
    return " ".join(cards) if cards else "—"


def notable_section(game, rules, replay):
    rules_by_clock = {deal.clock: deal for deal in rules}
    lines = ["| | clock | verdict | positions | ms | moves | with the rules alone |",
             "|---|---:|---|---:|---:|---:|---|"]
    picks = notable(game)
    for what, deal in picks:
        other = rules_by_clock.get(deal.clock)
        lines.append(f"| {what} | {deal.clock} | {deal.verdict.replace('_', ' ')} | {number(deal.nodes)} | "
                     f"{number(deal.ms)} | {deal.length or '—'} | "
                     f"{other.verdict.replace('_', ' ') if other else '—'} |")
    lines += ["", "Any of them can be asked again, e.g. "
              f"`kestrune-solve --clock {picks[0][1].clock}` prints its winning line as a replay script."
              if picks and picks[0][1].won else ""]
    if not any(deal.verdict == NOT_WINNABLE for deal in game):
        lines += ["", "No deal was proven unwinnable under the game's ending within this budget."]
    quick_loss = next((deal for what, deal in picks if what.startswith("quickest proof")), None)
    if quick_loss and replay:
        piles = layout(replay, quick_loss.clock)
        lines += ["", f"### The quickest loss: clock {quick_loss.clock}", "",
                  f"Its search met {number(quick_loss.nodes)} positions in all. The deal, as "
                  f"`printf 'clock {quick_loss.clock}\\nstart\\ndump\\n' | kestrune-replay` shows it "
                  "(cards rank then suit, the deck in dealing order):", "",
                  "```",
                  f"deck   {card_list(piles['deck'])}",
                  *(f"W{k:<5} {card_list(piles[f'W{k}'])}" for k in range(12)),
                  f"store  {card_list(piles['S'])}",
                  "```"]
    return lines


def seconds(whole):
    """The whole seconds a script writes, rounded: 0 is under a second."""
    return "under 1 s" if whole == 0 else f"{number(whole)} s"


def second_solver(proof):
    """What CryptoMiniSat said of a formula whose CaDiCaL proof was checked."""
    if proof.cryptominisat == UNSATISFIABLE:
        return f"CryptoMiniSat unsatisfiable too, {seconds(proof.cryptominisat_s)}"
    return f"CryptoMiniSat no answer in {seconds(proof.cryptominisat_s)}"


def end_of_play(script, page_folder):
    """A link to a deal's end of play, or why there is none."""
    if not os.path.exists(script):
        return "not written"
    link = os.path.relpath(script, page_folder).replace(os.sep, "/")
    return f"[{link.split('/')[-1]}]({link})"


def second_check(path):
    """What the second proof of a loss said: "confirmed", "open", or "not
    run" where it has not been run."""
    if not os.path.exists(path):
        return "not run"
    with open(path, encoding="utf-8") as file:
        return file.read().strip()


def lost_section(ranges, page_folder):
    """Every deal proven lost, in either run of either range, with what its
    search met, its end of play as a replay script and its second proof."""
    rows = []
    confirmed = 0
    for r in ranges:
        game = {d.clock: d for d in r.game}
        rules = {d.clock: d for d in r.rules}
        for clock in sorted(set(game) | set(rules)):
            lost = [d for d in (game.get(clock), rules.get(clock)) if d and d.verdict == NOT_WINNABLE]
            if not lost:
                continue
            # The game's own proof where there is one; the rules alone prove it lost in the game too.
            proof = lost[0]
            how = "both endings" if len(lost) == 2 else (
                "the game's ending" if proof is game.get(clock) else "the rules alone")
            end = end_of_play(os.path.join(r.folder, "lost", f"{clock}.replay"), page_folder)
            classes = number(proof.classes) if proof.classes is not None else "—"
            second = second_check(os.path.join(r.folder, "lost", f"{clock}.check"))
            confirmed += second == "confirmed"
            rows.append(f"| {r.title} | {clock} | {how} | {number(proof.nodes)} | {classes} | "
                        f"{number(proof.ms)} | {end} | {second} |")
        searched = {d.clock for d in (*r.game, *r.rules) if d.verdict == NOT_WINNABLE}
        for clock in sorted(r.store_lost - searched):
            proof = r.store_proofs[clock]
            confirmed += 1
            rows.append(f"| {r.title} | {clock} | {FORMULAS[proof.formula]} | — | — | "
                        f"{number(proof.cadical_s * 1000) if proof.cadical_s else 'under 1 000'} | "
                        f"{end_of_play(os.path.join(r.folder, 'store-lost', f'{clock}.replay'), page_folder)} | "
                        f"CaDiCaL's proof checked, {seconds(proof.proof_s)}; {second_solver(proof)} |")
        for clock in sorted(r.class_lost - searched - r.store_lost):
            deal = r.class_searches[clock].deal
            second = second_check(os.path.join(r.folder, "class-lost", f"{clock}.check"))
            confirmed += second == "confirmed"
            rows.append(f"| {r.title} | {clock} | the rules alone, the class search with the check of the store | "
                        f"{number(deal.nodes)} | — | {number(deal.ms)} | not written | {second} |")
    if not rows:
        return [f"No deal of {' or '.join(r.title for r in ranges)} has been proven lost: every deal that was "
                "not won is unknown, its budget spent before its search ran its course, so there is no loss to "
                "prove a second time with the plain search. Once a search proves "
                "deals lost, they are listed here with what their searches met and their positions at the end "
                "of play."]
    return [f"{len(rows)} deal(s) proven lost, {confirmed} of them confirmed by a second proof: the plain "
            "exhaustive search, with no reduction, up to 8 GB and an hour a deal (\"open\" where that was "
            "not enough), or for a loss proven by a formula of the store the check of CaDiCaL's proof, step "
            "by step (below). Each search ran its course; the positions and, where the "
            "solver counts them, the classes of positions it met are those of the proof named. The end of "
            "play is a replay script that `kestrune-replay` plays from the deal to a position where the "
            "game is over (`kestrune-replay < FILE`, or `kestrune-solve --clock CLOCK` prints it again "
            "after its verdict; for a loss proven by a formula, the first such position the class search "
            "meets, which `kestrune-solve --clock CLOCK --rules-only --end-of-play` prints); \"not written\" "
            "where the search met no such position on its way. A loss of the class search with the check of "
            "the store (`KESTRUNE_WIN_SEARCH=classes bash scripts/prove-won.sh`) stands on the class search and "
            "on CaDiCaL's answers that the store of each state it left cannot be emptied; its second proof is "
            "the plain search with the same check (`kestrune-solve --clock N --rules-only --plain "
            "--store-check`), which shares only the formula with it, and lets an ace wait on the store.",
            "",
            "| range | clock | proven lost under | positions | classes | ms | end of play | second proof |",
            "|---|---:|---|---:|---:|---:|---|---|",
            *rows]


def long_search_section(ranges, page_folder):
    """What the longer search for wins made of each range's open deals."""
    tried = [r for r in ranges if r.long_searches]
    if not tried:
        return ["The deals left open have not been searched longer for a win: `bash scripts/prove-won.sh` "
                "(and `bash scripts/prove-won.sh range2`) does that.", *class_search_lines(ranges, page_folder)]
    given = sorted({s.seconds for r in tried for s in r.long_searches.values()})
    lines = [
        "A deal a census leaves open is searched once more for a win by `bash scripts/prove-won.sh`: the "
        "solver with a budget of time instead of positions (`kestrune-solve --clock N --nodes 4000000000 "
        "--time S --memory MB --no-classes`, S the seconds a deal was given, "
        f"{' or '.join(map(str, given))} here, and 1 500 MB unless `KESTRUNE_WIN_MEMORY` "
        "says otherwise), so that its attempts go on past the tenth with the rankings that differ. A win counts only "
        "once its line has played to the win through the game in `kestrune-replay`; the line is "
        "`won/CLOCK.replay` beside the range's CSVs, and `kestrune-replay < FILE` plays it again. A deal left "
        "unknown is searched again by the next run of the script, a deal won keeps its line.",
        "",
        "| range | open deals searched | won | still unknown | seconds each | most positions to a win |",
        "|---|---:|---:|---:|---:|---:|"]
    for r in tried:
        searches = r.long_searches.values()
        won = [s.deal for s in searches if s.deal.won]
        lines.append(f"| {r.title} | {number(len(searches))} | {number(len(won))} | "
                     f"{number(sum(not s.deal.decided for s in searches))} | "
                     f"{', '.join(map(str, sorted({s.seconds for s in searches})))} | "
                     f"{number(max(d.nodes for d in won)) if won else '—'} |")
    lines += ["", *win_rows(tried, "long_won", "long_searches", "positions", page_folder)]
    return lines + class_search_lines(ranges, page_folder)


def win_rows(ranges, won, searches, counted, page_folder):
    """A table of the wins the set `won` of each range names, each with its
    search's row from the dict `searches` and a link to its line."""
    lines = [f"| range | clock | {counted} | s | moves | line |", "|---|---:|---:|---:|---:|---|"]
    for r in ranges:
        for clock in sorted(getattr(r, won)):
            deal = getattr(r, searches)[clock].deal
            line = end_of_play(os.path.join(r.folder, "won", f"{clock}.replay"), page_folder)
            lines.append(f"| {r.title} | {clock} | {number(deal.nodes)} | {number(round(deal.ms / 1000))} | "
                         f"{deal.length} | {line} |")
    return lines


def class_search_lines(ranges, page_folder):
    """What the class search with the check of the store made of the deals
    the longer search left open."""
    tried = [r for r in ranges if r.class_searches]
    if not tried:
        return []
    given = sorted({s.seconds for r in tried for s in r.class_searches.values()})
    lines = [
        "",
        "What the longer search leaves open goes to the class search alone, which asks a SAT solver at each "
        "state whether the cards still to come can leave the store at all (the formula of the store with "
        "the card that leaves on top, the cards out at that state fixed) and leaves the states where they "
        "cannot: `KESTRUNE_WIN_SEARCH=classes bash scripts/prove-won.sh`, that is `kestrune-solve --clock N "
        f"--nodes 1 --store-check --proof-time S --memory 10000`, S {' or '.join(map(str, given))} here. "
        "Its search runs under the rules alone, so a win counts only once its line has played to the win "
        "through the game; a search that runs its course proves the deal lost (below).",
        "",
        "| range | open deals searched | won | lost | still unknown | seconds each |",
        "|---|---:|---:|---:|---:|---:|"]
    for r in tried:
        searches = r.class_searches.values()
        lines.append(f"| {r.title} | {number(len(searches))} | {number(len(r.class_won))} | "
                     f"{number(len(r.class_lost))} | {number(sum(not s.deal.decided for s in searches))} | "
                     f"{', '.join(map(str, sorted({s.seconds for s in searches})))} |")
    return lines + ["", *win_rows(tried, "class_won", "class_searches", "positions and states", page_folder)]


def store_section(ranges):
    """What the formulas of the store made of each range's open deals."""
    tried = [r for r in ranges if r.store_proofs]
    if not tried:
        return ["The deals left open have not been through the formulas of the store: "
                "`bash scripts/prove-lost.sh` (and `bash scripts/prove-lost.sh range2`) does that."]
    lines = [
        "A deal the searches leave open is tried once more, by `bash scripts/prove-lost.sh`, as a satisfiability "
        "problem. The store's cards change only when one is dealt or its top card leaves, and a card can leave "
        "only while the cards out of the store and the deck can lie as a position: on each suit's two aces-row "
        "piles, runs from the ace, and the rest in at most twelve runs down in suit. `kestrune-solve --store-formula "
        "--clock N` writes, in DIMACS, the question whether some order of leaving keeps that after every card "
        "and leaves the store top first (the formula of the store alone). It sets the rest of the table aside, "
        "so where it has no answer (the formula unsatisfiable) no line wins and the deal is lost, in the game "
        "and by the rules alone. Where it is satisfiable it says nothing. The card that has just left the "
        "store lies on top of a pile, the top card of an aces-row pile or the end of a work-zone run that "
        "nothing lies on; `--on-top` asks that as well (the formula of the leaving card on top), so it allows "
        "fewer orders and is unsatisfiable wherever the first is, and for more deals. The script writes that "
        "one. CaDiCaL and CryptoMiniSat solve each formula side by side, and the first "
        "to find it satisfiable stops the other; CaDiCaL running out of time stops CryptoMiniSat, whose answer "
        "alone proves nothing. Where CaDiCaL finds it unsatisfiable, it solves it once more "
        "and writes its proof while CryptoMiniSat goes on, and `kestrune-check-proof` checks that proof step "
        "by step; a deal counts as lost "
        "when the checker passes it, and CryptoMiniSat's answer, where it has one, is a second opinion beside "
        "the proof. A deal decided by an earlier run of the script keeps that run's verdict "
        "and seconds, with the formula it had (a satisfiable formula of the store alone decides nothing of "
        "the tighter one, so that deal is tried again); the others are tried again, with the time each solver "
        "is given "
        "(`KESTRUNE_PROOF_SECONDS`, `KESTRUNE_PROOF_CHECK_SECONDS`). An interrupted run keeps the rows of the "
        "deals it finished in `store-proofs.partial.csv`, and the next run takes in their verdicts.",
        "",
        "| range | formula | open deals tried | lost (CaDiCaL's proof checked) | satisfiable: not decided "
        "this way | time ran out | longest answer |",
        "|---|---|---:|---:|---:|---:|---:|"]
    refused = []
    for r in tried:
        for formula, named in FORMULAS.items():
            proofs = [p for p in r.store_proofs.values() if p.formula == formula]
            if not proofs:
                continue
            answered = [s for p in proofs for s in p.answer_seconds]
            refused += [p.clock for p in proofs if p.proof == "refused"]
            lines.append(f"| {r.title} | {named} | {number(len(proofs))} | {number(sum(p.lost for p in proofs))} | "
                         f"{number(sum(p.satisfiable for p in proofs))} | "
                         f"{number(sum(not p.lost and not p.satisfiable and p.proof != 'refused' for p in proofs))} | "
                         f"{f'{number(max(answered))} s' if answered else '—'} |")
    if refused:
        lines += ["", f"The checker refused CaDiCaL's proof for {', '.join(map(str, sorted(refused)))}, "
                  "though CaDiCaL found the formula unsatisfiable: not counted as lost."]
    return lines


def write_report(path, ranges, replay=None):
    """The page, from the census and, if it has been run, the second range."""
    census = ranges[0]
    game, rules, info = census.game, census.rules, census.info
    first, last = census.first, census.last
    paired = compare(game, rules, census.lost_elsewhere, census.won_elsewhere)
    cost_low, cost_high = paired.cost_interval
    page_folder = os.path.dirname(os.path.abspath(path))

    text = [
        "<!-- Generated by tools/solve/report/winnability.py from docs/data/; edit that, not this. -->",
        "# Which deals can be won",
        "",
        f"A census of {number(census.game_tally.deals)} consecutive deals: the first deal of a run started at "
        f"each clock from {first} to {last}, decided by `kestrune-solve`. A deal is winnable when some "
        "line of play puts all 104 cards on the aces row, with the player knowing the deck's order, "
        "every move one the game accepts, and the game ending where the game ends it: when its move "
        "finder finds no move with the deck and the store used up. That finder looks for the typical "
        "moves, not for all of them, so the same deals were decided a second time with `--rules-only`, "
        "as if a game ended only when no legal move at all remained. The difference between the two is "
        "what the game's own ending costs the player.",
        "",
        summary(census),
    ]
    for other in ranges[1:]:
        text += ["", f"The same census on {other.title}, {other.clocks}, far from the first, to show whether "
                 "the figure belongs to the game or to one range of clocks:", "", summary(other)]
    if len(ranges) == 1:
        text += ["", f"A second range of clocks, {SECOND_RANGE} (from 1700000000), has not been run into "
                 "these CSVs: `bash scripts/census.sh range2` runs it."]
    text += [
        "",
        "A proven win is a line that plays through the game; a proven loss comes only from a search that "
        "ran its course (with the check of the store, leaving out only the states where a SAT solver finds "
        "that the store cannot be emptied), or from a formula of the store whose proof was checked. A win "
        "in the game is a win by the rules alone, and a loss by the rules alone a "
        "loss in the game (the game's ending only ends a game earlier), so each run's bounds take in the "
        "other's verdicts.",
        "",
        "## What was run",
        "",
        "```sh",
    ]
    for r in ranges:
        text.append(f"{census_command(r.info, r.first, r.last, r is not census)}   "
                    f"# {r.title}: builds the solver, decides the deals under both endings, writes this page")
    text += ["```", "", "which runs", "", "```sh"]
    for r in ranges:
        text += [r.info["game.command"], r.info["rules.command"]]
    text += ["python3 tools/solve/report/winnability.py", "```", ""]
    for r in ranges:
        who = f"{r.title.capitalize()} ran on" if len(ranges) > 1 else "Machine:"
        text += [f"- {who} {r.info['cores']} cores of an {r.info['cpu']} (shared with other work: see "
                 f"the load averages below), {r.info['system']}, {r.info['compiler']}, `{r.info['build_type']}`; "
                 f"solver at commit {r.info['commit']}, run on {r.info['date']}."]
        text += [("  " if len(ranges) > 1 else "") + line for line in budget_lines(r.info)]
    text += [
        "- The search of each deal: attempts of 1 000 000 positions each, the first telling work-zone runs "
        "apart by their cards, the second by their places, the third and fourth as these with the aces row "
        "in order as well, the later ones as these again with other orders of equal moves. Each attempt "
        "spends its first third in depth-first "
        "rounds, then three beam searches that go through the deck a card at a time with the rest, "
        "choosing the positions that deal on by how a greedy play of the rest of the deck ends from each; "
        "from the third attempt on, the beams take other widths or another look ahead in turn, six shapes in all, "
        "so that each attempt keeps other positions "
        "([solver-measurements.md](solver-measurements.md) has the measurements that chose them). A run "
        "that the empty work-zone places let across is carried in one step, and written out in the line a "
        "card at a time. What these leave open goes to a search over classes of positions that moves undone "
        "at once join, under the rules alone (a loss there is a loss in the game too), for up to 2 s of its "
        "own. Only a search that runs its course proves a deal lost, and each loss is meant to be proven a "
        "second time by the plain exhaustive search (`kestrune-solve --clock N --rules-only --plain`).",
        "",
        "## Figures",
        "",
        *figures_table(ranges),
        "",
        "The wall time is that of the whole batch on all its workers; the summed deal time is what the "
        "deals took one by one, so it exceeds the wall time when the workers run side by side.",
        "",
        *(line for r in ranges for line in (targets(r), "")),
        "## Deals won by a longer search",
        "",
        *long_search_section(ranges, page_folder),
        "",
        "## Deals proven lost",
        "",
        *lost_section(ranges, page_folder),
        "",
        "### The formulas of the store",
        "",
        *store_section(ranges),
        "",
        "## The cost of the game's own ending",
        "",
        f"Of the census's {number(paired.deals)} deals, {number(paired.both_won)} are winnable either way. "
        f"{number(paired.lost_to_ending)} can be won by the rules alone but not in the game "
        f"({percent(paired.lost_to_ending / paired.deals)}); with the "
        f"{number(paired.maybe_lost_to_ending)} deal(s) where one of the two verdicts is unknown (a loss a "
        "formula of the store proves is a loss either way), the "
        f"share lost to the game's ending lies between {percent(cost_low)} and {percent(cost_high)} "
        "(95 % Wilson bounds, the unknown ones counted out and in).",
    ]
    for other in ranges[1:]:
        more = compare(other.game, other.rules, other.lost_elsewhere, other.won_elsewhere)
        low, high = more.cost_interval
        text += ["", f"On {other.title}: {number(more.lost_to_ending)} of {number(more.deals)} won by the rules "
                 f"alone but not in the game, {number(more.maybe_lost_to_ending)} open; between {percent(low)} "
                 f"and {percent(high)}."]
    for r in ranges:
        faults = compare(r.game, r.rules).won_only_in_game
        if faults:
            text += ["", f"**Warning:** {faults} deal(s) of {r.title} are winnable in the game but not by "
                     "the rules alone. The game's ending only takes lines away, so this is a fault of the solver."]
    text += [
        "",
        "## How much search a deal needed",
        "",
        "Positions searched per deal of the census under the game's ending, by decade:",
        "",
        *effort_table(game),
        "",
        "The chart counts the deals in five bins a decade. Most deals are won by the depth-first rounds "
        "within a few thousand positions; the peak just past the rounds' end (a third of the first "
        "attempt's 1 000 000 positions) is the deals the first attempt's beams win as soon as they "
        "begin, and the later attempts start at every further million.",
        "",
        f"![Search effort per deal by verdict, log scale]({EFFORT_CHART})",
        "",
        "## The share as the census grows",
        "",
        "The running share winnable in clock order, with its 95 % band (unknown deals counted as lost "
        "for the lower edge and as won for the upper), the axis drawn over the range where the lines "
        "are; the rules alone dashed, over the game's ending, so that where they coincide both show:",
        "",
        f"![Share winnable against the number of deals]({RUNNING_CHART})",
        "",
        "## Notable deals",
        "",
        *notable_section(game, rules, replay),
        "",
        "## Regenerating",
        "",
        "`bash scripts/census.sh` runs the census again and `bash scripts/census.sh range2` the second "
        "range (`KESTRUNE_CENSUS_FROM`, `KESTRUNE_CENSUS_COUNT` and `KESTRUNE_CENSUS_JOBS` change the deals "
        "and the workers, `KESTRUNE_CENSUS_BUDGET` the budget); either rewrites this page from every range "
        "run so far, and `python3 tools/solve/report/winnability.py` only rewrites the page and its charts "
        "from `docs/data/` (the census) and `docs/data/range2/` (the second range). The CSVs there are the "
        "solver's batch output sorted by clock: `clock,verdict,nodes,ms,length`, one line a deal, and a "
        "last column `classes` where the solver gives it; `lost/CLOCK.replay` beside them is the end of "
        "play of each deal proven lost by a search, `store-lost/CLOCK.replay` of each proven lost by a "
        "formula, `won/CLOCK.replay` the line of each won by the longer search.",
        "",
    ]
    with open(path, "w", encoding="utf-8") as file:
        file.write("\n".join(text))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=os.path.join(ROOT, "docs", "data"),
                        help=f"folder of game.csv, rules-only.csv and run.txt, and of {SECOND_RANGE}/ with the same")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"),
                        help="folder for winnability.md and its charts")
    parser.add_argument("--replay", help="kestrune-replay, to show the layout of a notable deal")
    args = parser.parse_args()

    try:
        ranges = [read_range("the census", args.data)]
        second = os.path.join(args.data, SECOND_RANGE)
        if os.path.exists(os.path.join(second, "game.csv")):
            ranges.append(read_range("the second range", second))
        os.makedirs(args.out, exist_ok=True)
        write_report(os.path.join(args.out, "winnability.md"), ranges, args.replay)
    except (CensusError, OSError, KeyError) as error:
        print(f"winnability: {error}", file=sys.stderr)
        return 2
    import charts  # only here: the figures above need no matplotlib
    charts.draw_running_share(
        [(f"{r.title}, {what}", deals, charts.RANGE_COLOURS[i % len(charts.RANGE_COLOURS)], dashed)
         for i, r in enumerate(ranges)
         for what, deals, dashed in (("game's ending", r.game, False), ("rules alone", r.rules, True))],
        os.path.join(args.out, RUNNING_CHART))
    info = ranges[0].info
    budget_nodes = int(info["budget.nodes"]) if info.get("budget.nodes", "").isdigit() else None
    charts.draw_effort(ranges[0].game, budget_nodes, os.path.join(args.out, EFFORT_CHART))
    return 0


if __name__ == "__main__":
    sys.exit(main())
