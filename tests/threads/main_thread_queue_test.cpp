/*
 * Checks that closures posted to a world's queue by four threads at once run on the thread that
 * steps the world.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/world_fixture.h"

namespace {

// Posts from several threads land on the main thread, each exactly once.
TEST(MainThreadQueueThreads, PostsFromOtherThreadsRunOnTheMainThreadOnly) {
  engine::World world;
  const auto mainId = std::this_thread::get_id();
  int ranOnMain = 0;
  std::atomic<int> wrongThread{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, queue = world.mainThreadShared()] {
      for (int i = 0; i < 250; ++i)
        queue->Post([&] {
          if (std::this_thread::get_id() == mainId)
            ++ranOnMain;
          else
            ++wrongThread;
        });
    });
  }
  // Joining first means all 1000 posts (4 x 250) are made before the single step that must run
  // them.
  for (auto& t : threads) t.join();
  world.StepFrames(1);
  EXPECT_EQ(ranOnMain, 1000);
  EXPECT_EQ(wrongThread.load(), 0);
}

}  // namespace
