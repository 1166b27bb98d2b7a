// An overload set of lambdas for std::visit, for every box that visits a
// variant of facts, messages or reasons.
#pragma once

namespace nuboteru {

// Written without a catch-all, it fails to compile until every kind is
// handled.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace nuboteru
