-- The line page's login plans each statement with the day it reads: the service prepares its
-- statements once per session, and after five runs the server may keep a plan made without the
-- values, which guesses the day's rows instead of counting them. Such a plan of the out-of-range
-- sides' statement on the demo plant took 2.2-2.6 s against 56 ms planned with the day (the page's
-- statements plan in about 1 ms).
ALTER ROLE pesagem_painel SET plan_cache_mode = force_custom_plan;
