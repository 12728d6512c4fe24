/*
 * Turns parameter values into one weight per child and passes these down the tree until clips are
 * reached. computeWeights() does the work for both weights() and collectClips(): a 1D tree looks
 * for the two neighbours of the value, a cartesian tree compares each child with all the others
 * and normalises the result. Children are shared and const, so one motion can hang under several
 * trees.
 */
#include "platform/anim/BlendTree.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

#include "platform/anim/AnimatorParameters.h"

namespace vx {

BlendTree::BlendTree(Type type, std::vector<std::string> parameters)
    : _type(type), _parameters(std::move(parameters)) {
    assert(!_parameters.empty());
    assert(type != Type::Simple1D || _parameters.size() == 1);
}

std::shared_ptr<BlendTree> BlendTree::simple1D(std::string parameter) {
    return std::make_shared<BlendTree>(Type::Simple1D, std::vector<std::string>{std::move(parameter)});
}

std::shared_ptr<BlendTree> BlendTree::cartesian(std::vector<std::string> parameters) {
    return std::make_shared<BlendTree>(Type::Cartesian, std::move(parameters));
}

BlendTree& BlendTree::addChild(std::shared_ptr<const Motion> motion, float threshold) {
    return addChild(std::move(motion), std::vector<float>{threshold});
}

BlendTree& BlendTree::addChild(std::shared_ptr<const Motion> motion, std::vector<float> position) {
    assert(motion);
    assert(position.size() == _parameters.size());
    assert(_children.size() < kMaxChildren);
    _children.push_back({std::move(motion), std::move(position)});
    // The 1D search relies on ascending thresholds. Because of the sort, the indices of weights()
    // follow threshold order, not the order of adding; equal thresholds keep the order in which
    // they were added.
    if (_type == Type::Simple1D)
        std::stable_sort(_children.begin(), _children.end(),
                         [](const Child& a, const Child& b) { return a.position[0] < b.position[0]; });
    return *this;
}

void BlendTree::computeWeights(const AnimatorParameters& parameters, float* w) const {
    const std::size_t n = _children.size();
    std::fill(w, w + n, 0.0f);
    if (n == 0) return;
    if (_type == Type::Simple1D) {
        const float v = parameters.number(_parameters[0]);
        // Values outside the thresholds are clamped to the end child, so there is no
        // extrapolation. A tree with a single child always ends in one of these two branches.
        if (v <= _children.front().position[0]) {
            w[0] = 1.0f;
            return;
        }
        if (v >= _children.back().position[0]) {
            w[n - 1] = 1.0f;
            return;
        }
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const float a = _children[i].position[0];
            const float b = _children[i + 1].position[0];
            if (v >= a && v <= b) {
                // With thresholds 1 and 3, a value of 1.5 gives t = 0.25, hence weights 0.75 and
                // 0.25. A value exactly on an inner threshold matches the pair below it first and
                // gives that child the full weight.
                const float t = b > a ? (v - a) / (b - a) : 1.0f;
                w[i] = 1.0f - t;
                w[i + 1] = t;
                return;
            }
        }
        return;
    }
    // Gradient band interpolation.
    const std::size_t dims = _parameters.size();
    std::array<float, 8> p{};
    assert(dims <= p.size());
    for (std::size_t d = 0; d < dims; ++d) p[d] = parameters.number(_parameters[d]);
    float sum = 0.0f;
    // Children at (0,0), (1,0) and (0,1) with the parameters at (0.5, 0.25) get raw weights 0.5,
    // 0.5 and 0.25, which the division by their sum 1.25 turns into 0.4, 0.4 and 0.2.
    for (std::size_t i = 0; i < n; ++i) {
        const auto& pi = _children[i].position;
        float h = 1.0f;
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i) continue;
            const auto& pj = _children[j].position;
            float dotPart = 0.0f;
            float lenSq = 0.0f;
            for (std::size_t d = 0; d < dims; ++d) {
                const float e = pj[d] - pi[d];
                dotPart += (p[d] - pi[d]) * e;
                lenSq += e * e;
            }
            if (lenSq <= 0.0f) continue;  // two children at one point share it
            // dotPart / lenSq tells how far the point has moved from child i toward child j: 0 at
            // i, 1 at j. The minimum lets the most restrictive neighbour decide.
            h = std::min(h, 1.0f - dotPart / lenSq);
        }
        w[i] = std::max(h, 0.0f);
        sum += w[i];
    }
    if (sum > 0.0f) {
        for (std::size_t i = 0; i < n; ++i) w[i] /= sum;
        return;
    }
    // Cannot happen for distinct points; the nearest child takes it all.
    std::size_t best = 0;
    // A negative distance marks that no child has been looked at yet.
    float bestDist = -1.0f;
    for (std::size_t i = 0; i < n; ++i) {
        float dist = 0.0f;
        for (std::size_t d = 0; d < dims; ++d) dist += (p[d] - _children[i].position[d]) * (p[d] - _children[i].position[d]);
        if (bestDist < 0.0f || dist < bestDist) {
            bestDist = dist;
            best = i;
        }
    }
    w[best] = 1.0f;
}

std::vector<float> BlendTree::weights(const AnimatorParameters& parameters) const {
    std::vector<float> w(_children.size());
    computeWeights(parameters, w.data());
    return w;
}

void BlendTree::collectClips(const AnimatorParameters& parameters, float weight, std::vector<WeightedClip>& out) const {
    // computeWeights() writes one value per child, so the array is sized for the largest tree
    // addChild() accepts.
    std::array<float, kMaxChildren> w{};
    computeWeights(parameters, w.data());
    // Weights multiply on the way down: a tree given 0.5 passes 0.2 to a child weighted 0.4.
    // Children with next to no weight are skipped and their share is not handed to the others.
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (w[i] > 1e-5f) _children[i].motion->collectClips(parameters, weight * w[i], out);
}

bool BlendTree::isLooping() const {
    // Without this check the loop below would report an empty tree as looping.
    if (_children.empty()) return false;
    for (const Child& c : _children)
        if (!c.motion->isLooping()) return false;
    return true;
}

}  // namespace vx
