/*
 * Checks reference counting by comparing the number of live objects before and after the
 * autorelease pool is drained. Created objects belong to the pool, and only those retained
 * elsewhere outlive the drain.
 */
#include "engine/Ref.h"
#include "engine/RefPtr.h"

#include <gtest/gtest.h>

namespace {

struct Probe : engine::Ref {
    bool ok = true;
    // The single = is meant: it stores the flag and returns it as the result of init.
    bool init(bool succeed) { return ok = succeed; }
    static Probe* create(bool succeed) { return engine::createWith(&Probe::init, succeed); }
};

TEST(RefTest, AutoreleasedObjectDiesAtPoolDrainUnlessRetained)
{
    const auto before = engine::Ref::liveObjectCount();
    Probe* kept = Probe::create(true);
    Probe::create(true);
    // The count is now 2, one for the pool and one for the test. The drain takes the pool's, so
    // the release below frees the object.
    kept->retain();
    EXPECT_EQ(engine::Ref::liveObjectCount(), before + 2);
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(engine::Ref::liveObjectCount(), before + 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(engine::Ref::liveObjectCount(), before);
}

TEST(RefTest, FailedInitReturnsNullAndLeavesNothing)
{
    const auto before = engine::Ref::liveObjectCount();
    // A failed init destroys the object at once; it never waits in the pool.
    EXPECT_EQ(Probe::create(false), nullptr);
    EXPECT_EQ(engine::Ref::liveObjectCount(), before);
}

TEST(RefTest, RefPtrHoldsAcrossDrain)
{
    engine::RefPtr<Probe> p = Probe::create(true);
    // The drain leaves the RefPtr as the only owner, hence a count of 1.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(p->getReferenceCount(), 1u);
    engine::RefPtr<Probe> q = p;
    EXPECT_EQ(p->getReferenceCount(), 2u);
    q.reset();
    EXPECT_EQ(p->getReferenceCount(), 1u);
}

} // namespace
