# SPDX-License-Identifier: MIT
"""Reading long-wins.csv, which scripts/prove-won.sh writes beside a range's
CSVs: for each deal the census left open, what a longer search for wins made
of it. Its rows are a batch's five columns and the seconds the search was
given; a win's line is won/CLOCK.replay beside it, which the script played
through the game before it kept the row.
"""

from dataclasses import dataclass

from census import CensusError, Deal, parse_line, read_rows

HEADER = "clock,verdict,nodes,ms,length,seconds"


@dataclass(frozen=True)
class LongSearch:
    deal: Deal
    seconds: int    # the wall time it was given

    @property
    def clock(self):
        return self.deal.clock


def parse_long_search(text, where):
    batch, sep, seconds = text.rpartition(",")
    if not sep or batch.count(",") != 4:
        raise CensusError(f"{where}: expected 6 fields: {text!r}")
    deal = parse_line(batch, where)
    try:
        given = int(seconds)
    except ValueError:
        raise CensusError(f"{where}: the seconds given are a whole number: {text!r}") from None
    if given <= 0:
        raise CensusError(f"{where}: a search is given some time: {text!r}")
    return LongSearch(deal, given)


def read_long_searches(path):
    """The longer searches of one range by clock; none where the script has
    not run."""
    return read_rows(path, HEADER, parse_long_search)
