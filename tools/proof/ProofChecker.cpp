// SPDX-License-Identifier: MIT
#include "ProofChecker.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace kestrune::proof {

namespace {

// Far beyond any formula here, and small enough that 2 * variable + 1 fits a
// literal's code.
constexpr long maxVariable = (1L << 30) - 1;

// Scrambles a value so that sums of scrambled codes tell clauses apart. Added raw, the codes of
// the clauses 1 4 and 2 3 would collide: 2 + 8 = 4 + 6 = 10.
std::uint64_t mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

}  // namespace

ProofChecker::ProofChecker(int variables)
{
    // Checked before the cast, which would turn a negative count into a huge one.
    if (variables < 0 || variables > maxVariable)
        throw InputError("the formula's count of variables is out of range");
    grow(static_cast<std::uint32_t>(variables));
}

ProofChecker::~ProofChecker() = default;

// Makes room for `variable` and all below it, and never shrinks. Tables by literal get two slots a
// variable, `reason_` gets one, and slot 0 stays unused: variable 3 needs 8 literal slots and 4
// reasons. It may move `watches_`, so hold no reference into that table across a call.
void ProofChecker::grow(std::uint32_t variable)
{
    if (variable < reason_.size())
        return;
    const std::size_t variables = variable + 1;
    value_.resize(2 * variables, 0);
    mark_.resize(2 * variables, 0);
    watches_.resize(2 * variables);
    reason_.resize(variables, noReason);
}

// Codes a literal as 2 * variable, plus 1 if negative, so `code ^ 1` is its negation and `code >>
// 1` its variable: 3 -5 3 becomes 6 11. Repeats are dropped but the order of first appearance
// stays, because `addLemma` takes the first literal as its pivot.
std::vector<ProofChecker::Code> ProofChecker::encode(std::span<const int> clause, bool& tautology)
{
    std::vector<Code> codes;
    codes.reserve(clause.size());
    tautology = false;
    for (const int lit : clause) {
        const long variable = std::labs(static_cast<long>(lit));
        if (variable == 0 || variable > maxVariable)
            throw InputError("a literal is out of range");
        grow(static_cast<std::uint32_t>(variable));
        const Code code = static_cast<Code>(2 * variable + (lit < 0 ? 1 : 0));
        if (mark_[code])
            continue;
        if (mark_[code ^ 1])
            tautology = true;
        mark_[code] = 1;
        codes.push_back(code);
    }
    // `mark_` is scratch space shared with `followsByResolution` and `deleteClause`, which count
    // on finding it all zero.
    for (const Code code : codes)
        mark_[code] = 0;
    return codes;
}

// Makes an unassigned literal true. `reason` is the id of the clause that forced it, or `noReason`
// for an assumption. Its place on the trail also queues it for `propagate`.
void ProofChecker::assign(Code lit, std::uint32_t reason)
{
    value_[lit] = 1;
    value_[lit ^ 1] = -1;
    reason_[lit >> 1] = reason;
    trail_.push_back(lit);
}

// Unit propagation over the two watched literals of each clause, from the
// first assignment not yet propagated; false on a conflict.
bool ProofChecker::propagate()
{
    while (propagated_ < trail_.size()) {
        const Code falsified = trail_[propagated_++] ^ 1;
        // The reference stays valid through the loop: `watches_` is not resized here, and a moved
        // watch goes to the list of a literal that is not false, hence never to this one.
        std::vector<Watch>& watching = watches_[falsified];
        std::size_t kept = 0;
        bool conflict = false;
        for (std::size_t i = 0; i < watching.size(); ++i) {
            Watch watch = watching[i];
            // A true blocker shows that the clause is satisfied without reading its literals.
            // After a conflict the remaining watches are only copied down, so that the final
            // `resize` loses none of them.
            if (conflict || value(watch.blocker) > 0) {
                watching[kept++] = watch;
                continue;
            }
            Code* lits = clauses_[watch.clause].get();
            if (!lits)
                continue;    // deleted: its watches go as they are met
            // In a clause of two the blocker is the whole rest of the clause, so it alone decides
            // between conflict and assignment, and the stored literals keep their order.
            if (watch.binary) {
                watching[kept++] = watch;
                if (value(watch.blocker) < 0)
                    conflict = true;
                else
                    assign(watch.blocker, watch.clause);
                continue;
            }
            // Puts the falsified literal in slot 1, leaving in slot 0 the one that may be forced.
            if (lits[0] == falsified)
                std::swap(lits[0], lits[1]);
            watch.blocker = lits[0];
            if (value(lits[0]) > 0) {
                watching[kept++] = watch;
                continue;
            }
            const std::uint32_t size = sizes_[watch.clause];
            bool moved = false;
            // Looks for a literal that is not false to watch instead. If 1 turns false in 1 2 3
            // with the others open, the swap above gives 2 1 3 and this one 2 3 1, and the watch
            // moves to the list of 3.
            for (std::uint32_t k = 2; k < size; ++k) {
                if (value(lits[k]) >= 0) {
                    std::swap(lits[1], lits[k]);
                    watches_[lits[1]].push_back({watch.clause, lits[0], false});
                    moved = true;
                    break;
                }
            }
            if (moved)
                continue;
            // Every literal but the first is false, so the first is either forced or the conflict.
            watching[kept++] = watch;
            if (value(lits[0]) < 0)
                conflict = true;
            else
                assign(lits[0], watch.clause);
        }
        watching.resize(kept);
        if (conflict)
            return false;
    }
    return true;
}

// Undoes assignments down to `trailSize`. The watches can stay where they are, since a watch moves
// only to a literal that is not false, and undoing makes none false.
void ProofChecker::backtrack(std::size_t trailSize)
{
    while (trail_.size() > trailSize) {
        const Code lit = trail_.back();
        trail_.pop_back();
        value_[lit] = 0;
        value_[lit ^ 1] = 0;
        reason_[lit >> 1] = noReason;
    }
    // Without this, later assignments placed in the freed part of the trail would never be
    // propagated.
    propagated_ = std::min(propagated_, trailSize);
}

// Assumes every literal of the clause false and looks for a conflict; the assignments are restored
// either way. With 1 2 and 1 -2 held, the lemma 1 assumes -1, which forces 2 and contradicts the
// second clause. A literal already false needs no assumption.
bool ProofChecker::followsByUnits(const std::vector<Code>& clause)
{
    const std::size_t start = trail_.size();
    bool conflict = false;
    for (const Code lit : clause) {
        if (value(lit) > 0) {
            conflict = true;    // true with nothing assumed: the clause holds
            break;
        }
        if (value(lit) == 0)
            assign(lit ^ 1, noReason);
    }
    if (!conflict)
        conflict = !propagate();
    backtrack(start);
    return conflict;
}

// Tests the resolvent on `pivot` with each held clause that has its negation. For 1 2 and pivot 1,
// a held -1 3 gives 1 2 3 to test, while -1 -2 gives a tautology and passes. With no such clause
// the lemma is accepted at once. As this walks all clauses, `addLemma` tries plain propagation
// first.
bool ProofChecker::followsByResolution(const std::vector<Code>& clause, Code pivot)
{
    for (const Code lit : clause)
        mark_[lit] = 1;
    bool follows = true;
    for (std::uint32_t id = 0; follows && id < clauses_.size(); ++id) {
        const Code* lits = clauses_[id].get();
        if (!lits || std::find(lits, lits + sizes_[id], pivot ^ 1) == lits + sizes_[id])
            continue;
        // Built in full before `followsByUnits` runs, because propagation may reorder the literals
        // behind `lits`.
        std::vector<Code> resolvent = clause;
        bool tautology = false;
        for (std::uint32_t k = 0; k < sizes_[id]; ++k) {
            const Code lit = lits[k];
            if (lit == (pivot ^ 1) || mark_[lit])
                continue;
            if (mark_[lit ^ 1]) {
                tautology = true;
                break;
            }
            resolvent.push_back(lit);
        }
        if (!tautology)
            follows = followsByUnits(resolvent);
    }
    for (const Code lit : clause)
        mark_[lit] = 0;
    return follows;
}

std::uint64_t ProofChecker::key(std::span<const Code> clause) const
{
    std::uint64_t sum = mix(clause.size());
    for (const Code lit : clause)
        sum += mix(lit);    // a sum, so that the order of the literals does not matter
    return sum;
}

// Adds a clause that follows, watching two literals that are not false where
// it has them; a clause with one left propagates it, and one with none left
// is the contradiction.
void ProofChecker::insert(std::vector<Code> clause)
{
    const auto id = static_cast<std::uint32_t>(clauses_.size());
    // The two passes leave true literals first, then open ones, then false ones, so the first two
    // slots are the best to watch. The second pass must be stable to keep the true ones in front.
    std::stable_partition(clause.begin(), clause.end(), [this](Code lit) { return value(lit) > 0; });
    std::stable_partition(clause.begin(), clause.end(), [this](Code lit) { return value(lit) >= 0; });
    const auto open = std::count_if(clause.begin(), clause.end(), [this](Code lit) { return value(lit) >= 0; });
    byKey_.emplace(key(clause), id);
    sizes_.push_back(static_cast<std::uint32_t>(clause.size()));
    auto stored = std::make_unique<Code[]>(clause.size() ? clause.size() : 1);
    std::copy(clause.begin(), clause.end(), stored.get());
    clauses_.push_back(std::move(stored));
    if (refuted_)
        return;
    if (open == 0) {
        refuted_ = true;
        return;
    }
    if (clause.size() >= 2) {
        const bool binary = clause.size() == 2;
        watches_[clause[0]].push_back({id, clause[1], binary});
        watches_[clause[1]].push_back({id, clause[0], binary});
    }
    // This assignment is permanent, as `followsByUnits` backtracks only to the trail it started
    // from. A clause of one literal has no watches and acts through this assignment alone.
    if (open == 1 && value(clause[0]) == 0) {
        assign(clause[0], id);
        if (!propagate())
            refuted_ = true;
    }
}

void ProofChecker::addOriginal(std::span<const int> clause)
{
    bool tautology = false;
    std::vector<Code> codes = encode(clause, tautology);
    if (!tautology)
        insert(std::move(codes));
}

// Returns false, with no clause added, if the lemma is not shown to follow. An empty lemma passes
// only once `refuted_` is set, because the settled assignments give no conflict by themselves.
bool ProofChecker::addLemma(std::span<const int> clause)
{
    ++counts_.lemmas;
    bool tautology = false;
    std::vector<Code> codes = encode(clause, tautology);
    if (tautology || refuted_)
        return true;    // a tautology holds, and a contradiction implies anything
    if (!followsByUnits(codes)) {
        if (codes.empty() || !followsByResolution(codes, codes.front()))
            return false;
        ++counts_.byResolution;
    }
    insert(std::move(codes));
    return true;
}

// Removes one held copy of the clause, whatever the order of its literals. A clause that is not
// found is no error; it is counted in `deletionsKept`.
void ProofChecker::deleteClause(std::span<const int> clause)
{
    ++counts_.deletions;
    bool tautology = false;
    std::vector<Code> codes = encode(clause, tautology);
    for (const Code lit : codes)
        mark_[lit] = 1;
    const auto [first, last] = byKey_.equal_range(key(codes));
    auto found = last;
    // Different clauses may share a key, so the literals are compared too. Neither side has
    // repeats, so equal size with every literal marked means the same set.
    for (auto it = first; it != last && found == last; ++it) {
        const std::uint32_t id = it->second;
        const Code* lits = clauses_[id].get();
        if (lits && sizes_[id] == codes.size() && std::all_of(lits, lits + sizes_[id], [this](Code lit) { return mark_[lit] != 0; }))
            found = it;
    }
    for (const Code lit : codes)
        mark_[lit] = 0;
    if (found == last) {
        ++counts_.deletionsKept;
        return;
    }
    const std::uint32_t id = found->second;
    const Code* lits = clauses_[id].get();
    // A clause that forced a standing assignment is kept, since that assignment stays on the trail
    // and later checks rest on it. All literals are searched because the forced one need not be
    // first in a clause of two.
    for (std::uint32_t k = 0; k < sizes_[id]; ++k) {
        if (value(lits[k]) > 0 && reason_[lits[k] >> 1] == id) {
            ++counts_.deletionsKept;
            return;
        }
    }
    byKey_.erase(found);
    // The empty slot keeps the ids of later clauses unchanged, and `propagate` recognises a
    // deleted clause by it.
    clauses_[id].reset();
}

namespace {

// Reads clauses, each ended by 0, from a proof in either form, and hands
// each to `step` with whether it is a deletion.
class ProofReader {
public:
    explicit ProofReader(std::istream& in) : in_(in)
    {
        const int first = in_.peek();
        // An opening `a` settles the binary form. After a `d` the next byte decides, with a space
        // taken as text, and the `d` is put back for `next` to read. Anything else, an empty proof
        // included, is read as text.
        if (first == 'a') {
            binary_ = true;
        } else if (first == 'd') {
            in_.get();
            binary_ = in_.peek() != ' ';
            in_.unget();
        }
    }

    // False at the end of the proof.
    bool next(std::vector<int>& clause, bool& deletion)
    {
        clause.clear();
        return binary_ ? nextBinary(clause, deletion) : nextText(clause, deletion);
    }

private:
    // The proof may end only before a step's kind byte; an end further on throws.
    bool nextBinary(std::vector<int>& clause, bool& deletion)
    {
        const int kind = in_.get();
        if (kind == std::char_traits<char>::eof())
            return false;
        if (kind != 'a' && kind != 'd')
            throw InputError("the binary proof has a step that is neither an addition nor a deletion");
        deletion = kind == 'd';
        for (;;) {
            std::uint64_t code = 0;
            int shift = 0;
            for (;;) {
                const int byte = in_.get();
                if (byte == std::char_traits<char>::eof())
                    throw InputError("the binary proof ends inside a clause");
                if (shift > 35)
                    throw InputError("a literal of the binary proof is out of range");
                // Seven bits a byte, lowest first, with the high bit set while more follow: bytes
                // 201 and 1 give 73 + 128 = 201, which is odd, so the literal is -100.
                code |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
                shift += 7;
                if (!(byte & 0x80))
                    break;
            }
            if (code == 0)
                return true;
            if (code < 2 || code / 2 > static_cast<std::uint64_t>(maxVariable))
                throw InputError("a literal of the binary proof is out of range");
            const int variable = static_cast<int>(code / 2);
            clause.push_back(code % 2 ? -variable : variable);
        }
    }

    // Comments and the `d` mark count only before a clause's first literal. Once `started` is set,
    // running out of words is an error, even straight after a `d`.
    bool nextText(std::vector<int>& clause, bool& deletion)
    {
        deletion = false;
        bool started = false;
        std::string word;
        while (in_ >> word) {
            if (!started && word == "c") {
                std::getline(in_, word);
                continue;
            }
            if (!started && word == "d") {
                deletion = true;
                started = true;
                continue;
            }
            started = true;
            char* end = nullptr;
            const long lit = std::strtol(word.c_str(), &end, 10);
            if (*end != '\0' || std::labs(lit) > maxVariable)
                throw InputError("the proof has '" + word + "' where a literal belongs");
            if (lit == 0)
                return true;
            clause.push_back(static_cast<int>(lit));
        }
        if (started)
            throw InputError("the proof ends inside a clause");
        return false;
    }

    std::istream& in_;
    bool binary_ = false;
};

// Loads the formula into a new checker, using the caller's `clause` as a buffer. Comment lines are
// accepted only ahead of the header.
ProofChecker readFormula(std::istream& in, std::vector<int>& clause)
{
    std::string word;
    while (in >> word && word == "c")
        std::getline(in, word);
    long variables = 0;
    long clauses = 0;
    if (word != "p" || !(in >> word) || word != "cnf" || !(in >> variables >> clauses) || variables < 0 || clauses < 0)
        throw InputError("the formula has no 'p cnf VARIABLES CLAUSES' line");
    if (variables > maxVariable)
        throw InputError("the formula's count of variables is out of range");
    ProofChecker checker(static_cast<int>(variables));
    long read = 0;
    long lit = 0;
    clause.clear();
    while (in >> lit) {
        // The header bounds the formula's literals but not the proof's, which may bring in new
        // variables.
        if (std::labs(lit) > variables)
            throw InputError("the formula has a literal past its count of variables");
        if (lit != 0) {
            clause.push_back(static_cast<int>(lit));
            continue;
        }
        checker.addOriginal(clause);
        clause.clear();
        ++read;
    }
    // The loop also stops at a word that is no number; only the end of the input is a proper
    // finish.
    if (!in.eof())
        throw InputError("the formula has a word that is not a literal");
    if (!clause.empty())
        throw InputError("the formula ends inside a clause");
    if (read != clauses)
        throw InputError("the formula has " + std::to_string(read) + " clauses, its header says " +
                         std::to_string(clauses));
    return checker;
}

}  // namespace

// A proof that fails gives a verdict with its reason, while malformed input throws `InputError`.
Verdict checkProof(std::istream& formula, std::istream& proof)
{
    std::vector<int> clause;
    ProofChecker checker = readFormula(formula, clause);
    ProofReader reader(proof);
    bool deletion = false;
    long steps = 0;
    // Testing `refuted` first means that a formula refuted by propagation alone takes 0 steps, and
    // that nothing after the refuting step is read.
    while (!checker.refuted() && reader.next(clause, deletion)) {
        ++steps;
        if (deletion) {
            checker.deleteClause(clause);
        } else if (!checker.addLemma(clause)) {
            std::ostringstream why;
            why << "step " << steps << " of the proof adds a clause that does not follow";
            return {false, why.str(), checker.counts()};
        }
    }
    if (!checker.refuted())
        return {false, "the proof ends and the clauses held do not contradict themselves", checker.counts()};
    std::ostringstream why;
    why << "the proof refutes the formula in " << steps << " steps";
    return {true, why.str(), checker.counts()};
}

}  // namespace kestrune::proof
