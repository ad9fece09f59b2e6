user_pref("browser.startup.homepage", "http://search.example-adware.com");
