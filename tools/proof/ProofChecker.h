// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace kestrune::proof {

// Input that is not a formula or a proof: the checker has nothing to judge.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Checks a SAT solver's word that a formula is unsatisfiable, step by step,
// the way the solver's proof (DRAT) states it: each clause the proof adds
// must follow from the clauses held so far, and in the end the clauses held
// must contradict themselves.
//
// A clause follows when giving each of its literals false and propagating
// units meets a conflict (reverse unit propagation), or when, failing that,
// every resolvent on its first literal follows in that way (resolution
// asymmetric tautology). The second kind keeps satisfiability rather than
// truth, and that suffices: if the formula had a model, so would every set
// the proof reaches, and none of them contradicts itself.
//
// Deleting a clause can never make the end contradict where it did not, so
// a deletion that would take away the reason of a unit already propagated is
// left undone; the clauses held then stay a superset of the solver's, which
// keeps every step as sound (a larger set implies more, and every step from
// it still keeps satisfiability).
class ProofChecker {
public:
    explicit ProofChecker(int variables);
    ~ProofChecker();
    ProofChecker(ProofChecker&&) noexcept = default;
    ProofChecker& operator=(ProofChecker&&) noexcept = default;

    void addOriginal(std::span<const int> clause);
    // False when the clause follows in neither way: the proof fails there,
    // and the clause is not added.
    bool addLemma(std::span<const int> clause);
    void deleteClause(std::span<const int> clause);

    // The clauses held contradict themselves: unit propagation alone, with
    // nothing assumed, meets a conflict.
    bool refuted() const { return refuted_; }

    struct Counts {
        long lemmas = 0;
        long byResolution = 0;    // the lemmas that needed the second kind
        long deletions = 0;
        long deletionsKept = 0;   // reasons of units, or clauses never held
    };
    const Counts& counts() const { return counts_; }

private:
    using Code = std::uint32_t;   // 2 * variable, + 1 for the negation
    static constexpr std::uint32_t noReason = UINT32_MAX;

    std::vector<Code> encode(std::span<const int> clause, bool& tautology);
    std::int8_t value(Code lit) const { return value_[lit]; }
    void assign(Code lit, std::uint32_t reason);
    bool propagate();
    void backtrack(std::size_t trailSize);
    bool followsByUnits(const std::vector<Code>& clause);
    bool followsByResolution(const std::vector<Code>& clause, Code pivot);
    void insert(std::vector<Code> clause);
    std::uint64_t key(std::span<const Code> clause) const;

    std::vector<std::int8_t> value_;        // by literal: 1 true, -1 false, 0 open
    std::vector<std::uint32_t> reason_;     // by variable
    std::vector<Code> trail_;
    std::size_t propagated_ = 0;
    // A clause watching a literal, with another of its literals: while that
    // one is true the clause needs no look. A clause of two has its other
    // literal there and is never looked at.
    struct Watch {
        std::uint32_t clause;
        Code blocker;
        bool binary;
    };
    std::vector<std::vector<Watch>> watches_;   // by literal: clauses watching it
    std::vector<std::unique_ptr<Code[]>> clauses_;      // null once deleted
    std::vector<std::uint32_t> sizes_;
    std::unordered_multimap<std::uint64_t, std::uint32_t> byKey_;
    std::vector<std::uint8_t> mark_;        // by literal, scratch
    bool refuted_ = false;
    Counts counts_;

    void grow(std::uint32_t variable);
};

struct Verdict {
    bool verified = false;
    std::string why;    // one line: what was checked, or where it failed
    ProofChecker::Counts counts;
};

// The formula in DIMACS; the proof in DRAT, text or binary (told apart by its
// first bytes: a binary proof starts with an addition, 'a', or a deletion, 'd'
// followed by anything but a blank).
Verdict checkProof(std::istream& formula, std::istream& proof);

}  // namespace kestrune::proof
