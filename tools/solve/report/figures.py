# SPDX-License-Identifier: MIT
"""The figures of a census: counts, shares with their intervals, search effort.

An unknown deal may be either, so every share is given as an interval that
covers both: its lower bound counts the unknown deals as lost, its upper bound
as won. With no unknown deal that is the plain 95 % Wilson interval.
"""

import math
from dataclasses import dataclass

from census import NOT_WINNABLE, UNKNOWN, WINNABLE

# The two-sided 95 % point of the standard normal distribution.
Z95 = 1.959963984540054


def wilson(successes, trials, z=Z95):
    """Wilson's score interval for a share of successes among trials."""
    if trials <= 0:
        raise ValueError("an interval needs at least one trial")
    if not 0 <= successes <= trials:
        raise ValueError(f"{successes} successes among {trials} trials")
    share = successes / trials
    z2 = z * z
    centre = (share + z2 / (2 * trials)) / (1 + z2 / trials)
    half = z / (1 + z2 / trials) * math.sqrt(share * (1 - share) / trials + z2 / (4 * trials * trials))
    # At 0 and at 1 the bound is exact; rounding would put it a hair outside.
    low = 0.0 if successes == 0 else centre - half
    high = 1.0 if successes == trials else centre + half
    return low, high


def share_bounds(sure, open_, trials):
    """The interval of a share when `sure` trials succeeded and `open_` may have."""
    return wilson(sure, trials)[0], wilson(sure + open_, trials)[1]


@dataclass(frozen=True)
class Tally:
    deals: int
    winnable: int
    not_winnable: int
    unknown: dict  # verdict -> count, for each kind of unknown
    nodes: int
    ms: int

    @property
    def unknown_total(self):
        return sum(self.unknown.values())

    @property
    def share(self):
        return self.winnable / self.deals

    @property
    def interval(self):
        return share_bounds(self.winnable, self.unknown_total, self.deals)


def tally(deals):
    counts = {verdict: 0 for verdict in (WINNABLE, NOT_WINNABLE) + UNKNOWN}
    for deal in deals:
        counts[deal.verdict] += 1
    return Tally(
        deals=len(deals),
        winnable=counts[WINNABLE],
        not_winnable=counts[NOT_WINNABLE],
        unknown={verdict: counts[verdict] for verdict in UNKNOWN},
        nodes=sum(deal.nodes for deal in deals),
        ms=sum(deal.ms for deal in deals),
    )


@dataclass(frozen=True)
class Bounds:
    """What the verdicts of one range settle about its share winnable.

    Of these very deals, at least the proven winnable ones are winnable and
    at most those not proven lost: no sampling there. The deals of the game
    at large are a sample away, so the share of those has the Wilson
    interval too, the open deals counted as lost for its lower end and as
    won for its upper.
    """
    deals: int
    won: int
    lost: int

    @property
    def open(self):
        return self.deals - self.won - self.lost

    @property
    def proven(self):
        return self.won / self.deals, 1 - self.lost / self.deals

    @property
    def sampled(self):
        return share_bounds(self.won, self.open, self.deals)


def narrowed_bounds(game, rules, lost_elsewhere=frozenset(), won_elsewhere=frozenset()):
    """Bounds under the game's ending and under the rules alone, each run
    narrowed by the other's verdicts.

    The game's ending only ends a game earlier, so a line that wins in the
    game wins by the rules alone, and a deal the rules alone lose is lost in
    the game. A deal in only one of the runs counts in that one alone.
    `lost_elsewhere` are clocks proven lost under the rules alone by other
    means (a formula of the store): lost in both. `won_elsewhere` are clocks
    won in the game by other means (a longer search): won in both.
    """
    won_game = {d.clock for d in game if d.won} | (set(won_elsewhere) & {d.clock for d in game})
    lost_game = {d.clock for d in game if d.verdict == NOT_WINNABLE}
    won_rules = {d.clock for d in rules if d.won}
    lost_rules = {d.clock for d in rules if d.verdict == NOT_WINNABLE}
    game_clocks = {d.clock for d in game}
    rules_clocks = {d.clock for d in rules}
    lost_rules = lost_rules | (set(lost_elsewhere) & rules_clocks)
    lost_in_game = lost_game | (lost_rules & game_clocks) | (set(lost_elsewhere) & game_clocks)
    won_by_rules = won_rules | (won_game & rules_clocks)
    # A deal proven both won and lost is a fault of the solver, which the
    # comparison of the two runs reports; here it stays won, so that a
    # bound never passes another.
    return (Bounds(len(game), len(won_game), len(lost_in_game - won_game)),
            Bounds(len(rules), len(won_by_rules), len(lost_rules - won_by_rules)))


@dataclass(frozen=True)
class Bucket:
    low: int    # nodes, included
    high: int   # nodes, excluded
    winnable: int
    not_winnable: int
    unknown: int

    @property
    def deals(self):
        return self.winnable + self.not_winnable + self.unknown


def effort_buckets(deals):
    """Deals by the decade of positions their search took: [1, 10), [10, 100), ...

    Every decade from the smallest to the largest one met is listed, empty
    ones included, so that the table reads as a distribution.
    """
    def decade(nodes):
        return len(str(nodes)) - 1 if nodes > 0 else 0

    if not deals:
        return []
    counts = {}
    for deal in deals:
        row = counts.setdefault(decade(deal.nodes), [0, 0, 0])
        row[0 if deal.won else 1 if deal.decided else 2] += 1
    lowest, highest = min(counts), max(counts)
    return [Bucket(10 ** k if k else 0, 10 ** (k + 1), *counts.get(k, (0, 0, 0)))
            for k in range(lowest, highest + 1)]


@dataclass(frozen=True)
class Comparison:
    """The same deals under the game's ending and under the rules alone."""
    deals: int
    both_won: int
    lost_to_ending: int       # won under the rules alone, not winnable in the game
    maybe_lost_to_ending: int  # as above but one of the two verdicts unknown
    won_only_in_game: int     # cannot happen: the game's ending only takes lines away
    unmatched: int            # clocks in one run and not the other

    @property
    def cost_interval(self):
        return share_bounds(self.lost_to_ending, self.maybe_lost_to_ending, self.deals)


def compare(game, rules, lost_elsewhere=frozenset(), won_elsewhere=frozenset()):
    """`lost_elsewhere`: clocks proven lost by other means (a formula of the
    store), so lost either way; `won_elsewhere`: clocks won in the game by
    other means (a longer search), so won either way."""
    by_clock = {deal.clock: deal for deal in rules}
    both = lost = maybe = only_game = 0
    matched = 0
    for deal in game:
        other = by_clock.get(deal.clock)
        if other is None:
            continue
        matched += 1
        won_in_game = deal.won or deal.clock in won_elsewhere
        if won_in_game and (other.won or deal.clock in won_elsewhere):
            both += 1
        elif deal.won and other.verdict == NOT_WINNABLE:
            only_game += 1
        elif other.won and deal.verdict == NOT_WINNABLE:
            lost += 1
        elif not deal.won and other.verdict != NOT_WINNABLE and deal.clock not in lost_elsewhere:
            # Either verdict unknown, and the deal might be won by the rules
            # alone yet lost to the game's ending.
            maybe += 1
    unmatched = len(game) + len(rules) - 2 * matched
    return Comparison(matched, both, lost, maybe, only_game, unmatched)


def running_share(deals):
    """For n = 1 .. len(deals): (n, share won so far, lower bound, upper bound)."""
    won = unknown = 0
    rows = []
    for n, deal in enumerate(deals, start=1):
        won += deal.won
        unknown += not deal.decided
        low, high = share_bounds(won, unknown, n)
        rows.append((n, won / n, low, high))
    return rows
