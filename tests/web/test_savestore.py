"""The engine's save values in the browser: written through Data::save in the test
build of the page, they are there for Data::load after the page is loaded again."""

import harness


class WebSaveStore(harness.TestPageTest):

    def test_a_saved_value_survives_a_reload(self):
        self.assertEqual(self.call("webtest_load"), -1, "a store never written holds nothing")
        self.call("webtest_save", 4711)
        self.open(harness.TEST_PAGE)
        self.wait_until_ready()
        self.assertEqual(self.call("webtest_load"), 4711)
        self.call("webtest_save", 815)
        self.browser.driver.refresh()
        self.wait_until_ready()
        self.assertEqual(self.call("webtest_load"), 815)
