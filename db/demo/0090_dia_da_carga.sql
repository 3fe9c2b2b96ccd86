-- The day the demo plant was loaded: its dates are relative to it ("yesterday's slaughter"). A
-- copy opened on a later day (a test run that goes past midnight) moves every date of the plant
-- by the days since with vorta.demo_acompanha_dia(), so yesterday's slaughter stays yesterday's.

CREATE TABLE vorta.demo_dia_carga (dia date NOT NULL);
INSERT INTO vorta.demo_dia_carga VALUES (current_date);

-- Answers the days the dates moved (0 on the day of the load).
CREATE FUNCTION vorta.demo_acompanha_dia() RETURNS integer
    LANGUAGE plpgsql
    AS $$
DECLARE
    dias integer;
    coluna record;
BEGIN
    SELECT current_date - dia INTO dias FROM vorta.demo_dia_carga;
    IF coalesce(dias, 0) = 0 THEN
        RETURN 0;
    END IF;
    FOR coluna IN
        SELECT c.table_schema, c.table_name, c.column_name, c.data_type
          FROM information_schema.columns c
          JOIN information_schema.tables t
            ON t.table_schema = c.table_schema AND t.table_name = c.table_name
         WHERE t.table_type = 'BASE TABLE' AND c.table_schema LIKE 'vorta%'
           AND c.data_type IN ('date', 'timestamp without time zone', 'timestamp with time zone')
           AND NOT (c.table_schema = 'vorta' AND c.table_name = 'demo_dia_carga')
           -- kept by the weighings' trigger, which moves it with them
           AND NOT (c.table_schema = 'vorta_pcp' AND c.table_name = 'total_grade_dia')
    LOOP
        EXECUTE format('UPDATE %I.%I SET %I = %I + %s WHERE %I IS NOT NULL',
                       coluna.table_schema, coluna.table_name, coluna.column_name,
                       coluna.column_name,
                       CASE WHEN coluna.data_type = 'date' THEN dias::text
                            ELSE format('make_interval(days => %s)', dias) END,
                       coluna.column_name);
    END LOOP;
    UPDATE vorta.demo_dia_carga SET dia = current_date;
    RETURN dias;
END
$$;
