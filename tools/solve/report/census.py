# SPDX-License-Identifier: MIT
"""Reading the CSV of a batch run of kestrune-solve.

A census may come in pieces: shards of one range, or a run and its resumed
rest, joined by concatenation. So header lines may stand anywhere, lines come
in any order, and a deal may appear twice. Whatever the pieces, a deal has one
answer; two pieces that contradict each other are a fault of the solver or of
the merge, and are reported rather than averaged away.

A last column, `classes`, may follow the five: how many classes of positions
a search that works over classes met. It may be empty, and a file may hold
lines with it and without it.
"""

from dataclasses import dataclass

HEADER = "clock,verdict,nodes,ms,length"
HEADER_WITH_CLASSES = HEADER + ",classes"
WINNABLE = "winnable"
NOT_WINNABLE = "not_winnable"
UNKNOWN = ("unknown_nodes", "unknown_memory", "unknown_time")
VERDICTS = (WINNABLE, NOT_WINNABLE) + UNKNOWN


class CensusError(ValueError):
    pass


@dataclass(frozen=True)
class Deal:
    clock: int
    verdict: str
    nodes: int
    ms: int
    length: int
    classes: int | None = None

    @property
    def decided(self):
        return self.verdict in (WINNABLE, NOT_WINNABLE)

    @property
    def won(self):
        return self.verdict == WINNABLE


def parse_line(text, where):
    fields = text.split(",")
    if len(fields) not in (5, 6):
        raise CensusError(f"{where}: expected 5 or 6 fields, found {len(fields)}: {text!r}")
    clock, verdict, *numbers = fields[:5]
    if verdict not in VERDICTS:
        raise CensusError(f"{where}: unknown verdict {verdict!r}")
    try:
        clock, nodes, ms, length = int(clock), *map(int, numbers)
        classes = int(fields[5]) if len(fields) == 6 and fields[5] else None
    except ValueError:
        raise CensusError(f"{where}: clock, nodes, ms, length and classes are whole numbers: {text!r}") from None
    if min(clock, nodes, ms, length, classes or 0) < 0:
        raise CensusError(f"{where}: negative number: {text!r}")
    if (length > 0) != (verdict == WINNABLE):
        raise CensusError(f"{where}: a winning line has moves, any other verdict none: {text!r}")
    return Deal(clock, verdict, nodes, ms, length, classes)


def merge(kept, deal, where):
    """The answer to keep when a deal turns up a second time.

    A decided verdict outlives an unknown one (a resumed run with a larger
    budget settles what the first left open); two decided verdicts must agree.
    """
    if kept is None:
        return deal
    if kept.decided and deal.decided and kept.verdict != deal.verdict:
        raise CensusError(f"{where}: clock {deal.clock} is {deal.verdict} here "
                          f"but {kept.verdict} earlier")
    if deal.decided and not kept.decided:
        return deal
    return kept


def read_lines(lines, source, deals):
    for number, raw in enumerate(lines, start=1):
        text = raw.strip()
        if not text or text in (HEADER, HEADER_WITH_CLASSES):
            continue
        where = f"{source}:{number}"
        deal = parse_line(text, where)
        deals[deal.clock] = merge(deals.get(deal.clock), deal, where)
    return deals


def read_census(paths):
    """Every deal of the given CSV files, one answer per clock, in clock order."""
    deals = {}
    for path in paths:
        with open(path, encoding="utf-8") as file:
            read_lines(file, str(path), deals)
    return [deals[clock] for clock in sorted(deals)]


def consecutive_range(deals):
    """(first, last) clock of a census that holds every clock in between."""
    if not deals:
        raise CensusError("the census holds no deal")
    first, last = deals[0].clock, deals[-1].clock
    missing = (last - first + 1) - len(deals)
    if missing:
        held = {deal.clock for deal in deals}
        gap = next(clock for clock in range(first, last + 1) if clock not in held)
        raise CensusError(f"clocks {first} to {last} miss {missing} deal(s), the first "
                          f"at {gap}: resume the run to fill them")
    return first, last


def read_rows(path, header, parse):
    """The rows of a CSV that a script writes beside a range's CSVs, by
    clock: `parse(text, where)` reads one, whose `clock` may stand once. None
    where the script has not run."""
    rows = {}
    try:
        file = open(path, encoding="utf-8")
    except FileNotFoundError:
        return rows
    with file:
        for number, raw in enumerate(file, start=1):
            text = raw.strip()
            if not text or text == header:
                continue
            row = parse(text, f"{path}:{number}")
            if row.clock in rows:
                raise CensusError(f"{path}:{number}: clock {row.clock} a second time")
            rows[row.clock] = row
    return rows
