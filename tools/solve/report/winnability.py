#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes docs/winnability.md and its two charts from the census CSVs.

    python3 tools/solve/report/winnability.py [--replay PATH/kestrune-replay]

Reads docs/data/game.csv (the game's own ending), docs/data/rules-only.csv
(the same deals with --rules-only) and docs/data/run.txt (what was run and on
what, as scripts/census.sh records it). Everything in the report is computed
here from those files; nothing is typed in by hand.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True

from census import CensusError, NOT_WINNABLE, UNKNOWN, consecutive_range, read_census  # noqa: E402
from deals import layout, notable  # noqa: E402
from figures import compare, effort_buckets, tally  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
RUNNING_CHART = "winnability-share.png"
EFFORT_CHART = "winnability-effort.png"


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


def census_command(info, first, last):
    """The scripts/census.sh command line that gives this run again."""
    settings = []
    if first != 1_000_000_000:
        settings.append(f"KESTRUNE_CENSUS_FROM={first}")
    if last - first + 1 != 10_000:
        settings.append(f"KESTRUNE_CENSUS_COUNT={last - first + 1}")
    words = info["game.command"].split()
    extra = words[words.index("--jobs") + 2:] if "--jobs" in words else []
    if extra:
        settings.append(f'KESTRUNE_CENSUS_BUDGET="{" ".join(extra)}"')
    return " ".join(settings + ["bash scripts/census.sh"])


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


def figures_table(runs, info):
    """Rows of the main table, one column per run."""
    rows = [("deals", [number(t.deals) for _, t, _ in runs]),
            ("winnable", [number(t.winnable) for _, t, _ in runs]),
            ("not winnable", [number(t.not_winnable) for _, t, _ in runs])]
    for kind in UNKNOWN:
        rows.append((f"unknown, out of {kind.removeprefix('unknown_')}",
                     [number(t.unknown[kind]) for _, t, _ in runs]))
    rows += [
        ("share winnable (of all deals)", [percent(t.share) for _, t, _ in runs]),
        ("95 % interval (Wilson; unknown as lost / as won)", [interval(t.interval) for _, t, _ in runs]),
        ("wall time", [duration(float(info[f"{key}.wall_s"])) for _, _, key in runs]),
        ("deals per second", [rate(t.deals, float(info[f"{key}.wall_s"])) for _, t, key in runs]),
        ("positions per second", [rate(t.nodes, float(info[f"{key}.wall_s"])) for _, t, key in runs]),
        ("positions searched", [number(t.nodes) for _, t, _ in runs]),
        ("deal time, summed over the workers", [duration(t.ms / 1000) for _, t, _ in runs]),
        ("load average during the run (mean / highest)",
         [f"{info.get(f'{key}.load_mean', '?')} / {info.get(f'{key}.load_max', '?')}" for _, _, key in runs]),
    ]
    lines = ["| | " + " | ".join(label for label, _, _ in runs) + " |",
             "|---|" + "---:|" * len(runs)]
    lines += [f"| {label} | " + " | ".join(cells) + " |" for label, cells in rows]
    return lines


def targets(game_tally, wall_s, default_budget):
    """The solver's own targets for a census of this size, met or not."""
    if game_tally.deals < 10_000:
        return ["The solver's targets are set for 10 000 deals; this census is smaller."]
    if not default_budget:
        return ["The solver's targets (10 000 deals in under 10 minutes, unknown under 0.5 %) are set for "
                "its default budget; this run used another, so they are not judged here."]
    per_10k = wall_s * 10_000 / game_tally.deals
    unknown_share = game_tally.unknown_total / game_tally.deals
    return [f"Targets: 10 000 deals in under 10 minutes of wall time ({duration(per_10k)} for 10 000 here: "
            f"{'met' if per_10k < 600 else 'missed'}); unknown under 0.5 % "
            f"({percent(unknown_share)}: {'met' if unknown_share < 0.005 else 'missed'})."]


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


def write_report(path, game, rules, info, replay):
    first, last = consecutive_range(game)
    rules_range = consecutive_range(rules)
    if rules_range != (first, last):
        raise CensusError(f"the game's run holds clocks {first} to {last}, "
                          f"the rules-only run {rules_range[0]} to {rules_range[1]}")
    game_tally, rules_tally = tally(game), tally(rules)
    runs = [("the game's ending", game_tally, "game"), ("rules alone", rules_tally, "rules")]
    paired = compare(game, rules)
    cost_low, cost_high = paired.cost_interval

    text = [
        "<!-- Generated by tools/solve/report/winnability.py from docs/data/; edit that, not this. -->",
        "# Which deals can be won",
        "",
        f"A census of {number(game_tally.deals)} consecutive deals: the first deal of a run started at "
        f"each clock from {first} to {last}, decided by `kestrune-solve`. A deal is winnable when some "
        "line of play puts all 104 cards on the aces row, with the player knowing the deck's order, "
        "every move one the game accepts, and the game ending where the game ends it: when its move "
        "finder finds no move with the deck and the store used up. That finder looks for the typical "
        "moves, not for all of them, so the same deals were decided a second time with `--rules-only`, "
        "as if a game ended only when no legal move at all remained. The difference between the two is "
        "what the game's own ending costs the player.",
        "",
        f"**{percent(game_tally.share)} of the deals are winnable** "
        f"(95 % interval {interval(game_tally.interval)}); "
        f"with the rules alone {percent(rules_tally.share)} ({interval(rules_tally.interval)}).",
        "",
        "## What was run",
        "",
        "```sh",
        f"{census_command(info, first, last)}   # builds the solver, runs both censuses, writes this page",
        "```",
        "",
        "which runs",
        "",
        "```sh",
        info["game.command"],
        info["rules.command"],
        "python3 tools/solve/report/winnability.py",
        "```",
        "",
        f"- Machine: {info['cores']} cores of an {info['cpu']} (shared with other work: see the load "
        f"averages below), {info['system']}, {info['compiler']}, `{info['build_type']}`.",
        f"- Solver at commit {info['commit']}, run on {info['date']}.",
        *budget_lines(info),
        "- The search of each deal: attempts of 1 000 000 positions each, the first telling work-zone runs "
        "apart by their cards, the second by their places, the third and fourth as these with the aces row "
        "in order as well, the later ones as these again with other orders of equal moves. Each attempt "
        "spends its first third in depth-first "
        "rounds, then three beam searches that go through the deck a card at a time with the rest, "
        "choosing the positions that deal on by how a greedy play of the rest of the deck ends from each; "
        "from the third attempt on, the beams take other widths or another look ahead in turn, six shapes in all, "
        "so that each attempt keeps other positions "
        "(docs/performance.md, Solver, tells how they were chosen). A run that the empty work-zone places "
        "let across is carried in one step, and written out in the line a card at a time. Only a search "
        "that runs its course proves a deal lost.",
        "",
        "## Figures",
        "",
        *figures_table(runs, info),
        "",
        "The wall time is that of the whole batch on all its workers; the summed deal time is what the "
        "deals took one by one, so it exceeds the wall time when the workers run side by side.",
        "",
        *targets(game_tally, float(info["game.wall_s"]), bool(info.get("budget.defaults"))),
        "",
        "## The cost of the game's own ending",
        "",
        f"Of the {number(paired.deals)} deals, {number(paired.both_won)} are winnable either way. "
        f"{number(paired.lost_to_ending)} can be won by the rules alone but not in the game "
        f"({percent(paired.lost_to_ending / paired.deals)}); with the "
        f"{number(paired.maybe_lost_to_ending)} deal(s) where one of the two verdicts is unknown, the "
        f"share lost to the game's ending lies between {percent(cost_low)} and {percent(cost_high)} "
        "(95 % Wilson bounds, the unknown ones counted out and in).",
    ]
    if paired.won_only_in_game:
        text += ["", f"**Warning:** {paired.won_only_in_game} deal(s) are winnable in the game but not by "
                 "the rules alone. The game's ending only takes lines away, so this is a fault of the solver."]
    text += [
        "",
        "## How much search a deal needed",
        "",
        "Positions searched per deal under the game's ending, by decade:",
        "",
        *effort_table(game),
        "",
        f"![Search effort per deal by verdict, log scale]({EFFORT_CHART})",
        "",
        "## The share as the census grows",
        "",
        "The running share winnable in clock order, with its 95 % band (unknown deals counted as lost "
        "for the lower edge and as won for the upper):",
        "",
        f"![Share winnable against the number of deals]({RUNNING_CHART})",
        "",
        "## Notable deals",
        "",
        *notable_section(game, rules, replay),
        "",
        "## Regenerating",
        "",
        "`bash scripts/census.sh` runs everything again (`KESTRUNE_CENSUS_FROM`, `KESTRUNE_CENSUS_COUNT` and "
        "`KESTRUNE_CENSUS_JOBS` change the range and the workers, `KESTRUNE_CENSUS_BUDGET` the budget); "
        "`python3 tools/solve/report/winnability.py` only rewrites this page and its charts from "
        "`docs/data/`. The CSVs there are the solver's batch output sorted by clock: "
        "`clock,verdict,nodes,ms,length`, one line a deal.",
        "",
    ]
    with open(path, "w", encoding="utf-8") as file:
        file.write("\n".join(text))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", default=os.path.join(ROOT, "docs", "data"),
                        help="folder of game.csv, rules-only.csv and run.txt")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"),
                        help="folder for winnability.md and its charts")
    parser.add_argument("--replay", help="kestrune-replay, to show the layout of a notable deal")
    args = parser.parse_args()

    try:
        game = read_census([os.path.join(args.data, "game.csv")])
        rules = read_census([os.path.join(args.data, "rules-only.csv")])
        info = read_run_info(os.path.join(args.data, "run.txt"))
        os.makedirs(args.out, exist_ok=True)
        write_report(os.path.join(args.out, "winnability.md"), game, rules, info, args.replay)
    except (CensusError, OSError, KeyError) as error:
        print(f"winnability: {error}", file=sys.stderr)
        return 2
    import charts  # only here: the figures above need no matplotlib
    charts.draw_running_share([("game's ending", game, charts.GAME_COLOUR),
                               ("rules alone", rules, charts.RULES_COLOUR)],
                              os.path.join(args.out, RUNNING_CHART))
    budget_nodes = int(info["budget.nodes"]) if info.get("budget.nodes", "").isdigit() else None
    charts.draw_effort(game, budget_nodes, os.path.join(args.out, EFFORT_CHART))
    return 0


if __name__ == "__main__":
    sys.exit(main())
